#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Object;
class SceneObject;
class Component;

// Runs the component hooks: activation walks, the start/update/late-update passes in frame order,
// broadcasts, and deferred destruction. Engine-internal; game code uses SceneObject and Component.
class Lifecycle {
public:
    static Lifecycle& Instance();

    // The tree changed (objects attached, moved, reordered or destroyed; components added or removed).
    void MarkStructureDirty() {
        dirty_ = true;
        ++hierarchyVersion_;
    }
    // What is active, enabled or being destroyed changed, without the frame order changing.
    void MarkStateChanged() { ++hierarchyVersion_; }
    // Changes on every structure or state change: caches over the tree compare it to know they are stale.
    uint64_t HierarchyVersion() const { return hierarchyVersion_; }

    // Hooks for a subtree whose active-in-hierarchy state just changed.
    void RunActivation(SceneObject* root);
    void RunDeactivation(SceneObject* root);
    // Awake and OnEnable for a component just added to an active object.
    void ActivateComponent(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);

    void RunStart();
    void RunUpdate(float dt);
    void RunLateUpdate(float dt);
    void Broadcast(const std::function<void(Component&)>& fn);

    void QueueDestroy(Object* object);
    void DestroyNow(Object* object);
    void RunDestruction();
    bool HasPendingDestruction() const { return !destroyQueue_.empty(); }

    // Components in frame order (execution order, then depth first); rebuilt when the tree changed.
    const std::vector<Component*>& FrameOrder();

private:
    // Holds the pass depth raised for its scope, however the scope is left.
    struct PassGuard {
        explicit PassGuard(int& depth) : depth_(depth) { ++depth_; }
        ~PassGuard() { --depth_; }
        PassGuard(const PassGuard&) = delete;
        PassGuard& operator=(const PassGuard&) = delete;
        int& depth_;
    };

    // Runs fn; an exception it throws is logged with the hook's name and the component.
    template <class F>
    void CallHook(Component* c, const char* hook, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogHookFailure(c, hook, e);
        }
    }
    static void LogHookFailure(Component* c, const char* hook, const std::exception& e);
    void DestroySceneObjectNow(SceneObject* o);
    void ForgetPendingStart(Component* c);
    void DestroyComponentNow(Component* c);
    void Free(std::unique_ptr<SceneObject> o);
    void Free(std::unique_ptr<Component> c);

    std::vector<Component*> order_;
    bool dirty_ = true;
    uint64_t hierarchyVersion_ = 1;
    int passDepth_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<std::shared_ptr<struct ObjectLink>> destroyQueue_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

}  // namespace engine
