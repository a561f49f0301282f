/*
 * Runs component hooks in a fixed order and destroys objects without pulling memory from under a
 * running pass. Activation wakes and enables components and queues them for RunStart; until that
 * has started them, the update passes skip them. The passes walk one cached list from FrameOrder.
 * QueueDestroy collects what is to go and RunDestruction tears it down; while passDepth_ is above
 * zero, removed objects wait in the dead lists.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Lifecycle& Lifecycle::Instance() {
    static Lifecycle instance;
    return instance;
}

void Lifecycle::LogHookFailure(Component* c, const char* hook, const std::exception& e) {
    // A failing hook is logged and the frame goes on, as a host engine does.
    std::string type(c->TypeName());
    Log::Error(std::string(hook) + " of " + (type.empty() ? "component" : type) + " on '" + c->Name() +
               "' failed: " + e.what());
}

void Lifecycle::ActivateComponent(Component* c) {
    if (!c->IsAlive() || c->IsDestroying() || c->IsTransform()) return;
    // The flag is set before the hook, so an activation triggered from inside Awake does not call
    // it again. A disabled component is woken too.
    if (!c->awoken_) {
        c->awoken_ = true;
        CallHook(c, "Awake", [c] { c->Awake(); });
    }
    // Tested after Awake, which may disable the component or deactivate its object. The two start
    // flags keep a component that is toggled off and on before its first Start from being queued
    // twice.
    if (c->enabled_ && !c->enableCalled_ && c->owner_->ActiveInHierarchy()) {
        c->enableCalled_ = true;
        CallHook(c, "OnEnable", [c] { c->OnEnable(); });
        if (!c->started_ && !c->pendingStart_) {
            c->pendingStart_ = true;
            pendingStart_.push_back(c);
        }
    }
}

// Returning early loses nothing: enabled_ is already set, and a later RunActivation reads it.
void Lifecycle::EnableComponent(Component* c) {
    if (!c->owner_ || !c->owner_->ActiveInHierarchy() || c->owner_->building_) return;
    ActivateComponent(c);
}

// enableCalled_ pairs the hooks: OnDisable runs at most once per OnEnable, and not at all without
// one.
void Lifecycle::DisableComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    CallHook(c, "OnDisable", [c] { c->OnDisable(); });
}

void Lifecycle::RunActivation(SceneObject* root) {
    if (!root->ActiveInHierarchy() || root->IsDestroying()) return;
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < root->components_.size(); ++i) {
        // An earlier hook may have deactivated this object; its other components and its children
        // are then left alone.
        if (!root->ActiveInHierarchy()) return;
        ActivateComponent(root->components_[i].get());
    }
    for (size_t i = 0; i < root->children_.size(); ++i) {
        SceneObject* child = root->children_[i].get();
        if (child->ActiveInHierarchy()) RunActivation(child);
    }
}

// The caller must have cleared the active flag already, since a root that is still active is
// skipped. Routines stop before OnDisable runs.
void Lifecycle::RunDeactivation(SceneObject* root) {
    if (root->ActiveInHierarchy()) return;
    for (size_t i = 0; i < root->components_.size(); ++i) {
        Component* c = root->components_[i].get();
        c->StopAllRoutines();
        DisableComponent(c);
    }
    for (size_t i = 0; i < root->children_.size(); ++i) RunDeactivation(root->children_[i].get());
}

const std::vector<Component*>& Lifecycle::FrameOrder() {
    // Never rebuilt under a running pass, which indexes into it.
    if (!dirty_ || passDepth_ > 0) return order_;
    order_.clear();
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        for (auto& c : o->components_)
            if (!c->IsTransform()) order_.push_back(c.get());
        for (auto& child : o->children_) walk(child.get());
    };
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& root : scene->roots_) walk(root.get());
    // The sort is stable, so equal values keep tree order. Components A, B and C with execution
    // orders 0, -5 and 0 end as B, A, C, with order_ 0, 1 and 2.
    std::stable_sort(order_.begin(), order_.end(),
                     [](Component* a, Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->order_ = static_cast<uint32_t>(i);
    dirty_ = false;
    return order_;
}

void Lifecycle::RunStart() {
    if (pendingStart_.empty()) return;
    // Refreshes order_, the sort key used below.
    FrameOrder();
    std::vector<Component*> batch;
    // Swapping empties the queue before any hook runs, so components enabled by a Start wait for
    // the next call.
    batch.swap(pendingStart_);
    for (Component* c : batch) c->pendingStart_ = false;
    std::sort(batch.begin(), batch.end(), [](Component* a, Component* b) { return a->order_ < b->order_; });
    PassGuard pass(passDepth_);
    for (Component* c : batch) {
        if (!c->IsAlive() || c->started_) continue;
        if (!c->IsActiveAndEnabled()) continue;  // starts when enabled again
        c->started_ = true;
        CallHook(c, "Start", [c] { c->Start(); });
    }
}

void Lifecycle::RunUpdate(float dt) {
    const auto& order = FrameOrder();
    PassGuard pass(passDepth_);
    // The list is not rebuilt while the pass runs, so its length is fixed and components added by
    // a hook join a later pass.
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Component* c = order[i];
        if (!c->started_ || !c->enableCalled_ || !c->IsAlive()) continue;
        CallHook(c, "Update", [c, dt] { c->Update(dt); });
    }
}

void Lifecycle::RunLateUpdate(float dt) {
    const auto& order = FrameOrder();
    PassGuard pass(passDepth_);
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Component* c = order[i];
        if (!c->started_ || !c->enableCalled_ || !c->IsAlive()) continue;
        CallHook(c, "LateUpdate", [c, dt] { c->LateUpdate(dt); });
    }
}

// Unlike the update passes this does not ask for started_, so a component still waiting for its
// Start is reached too.
void Lifecycle::Broadcast(const std::function<void(Component&)>& fn) {
    const auto& order = FrameOrder();
    std::vector<Component*> snapshot(order.begin(), order.end());
    PassGuard pass(passDepth_);
    for (Component* c : snapshot) {
        if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
        CallHook(c, "broadcast", [&] { fn(*c); });
    }
}

void Lifecycle::QueueDestroy(Object* object) {
    if (!object->IsAlive() || object->destroying_) return;
    if (auto* c = dynamic_cast<Component*>(object); c && c->IsTransform()) {
        Log::Error("A transform cannot be destroyed; destroy its object instead");
        return;
    }
    object->destroying_ = true;
    MarkStateChanged();  // lookups skip what is being destroyed
    // The queue holds links, not raw pointers, so RunDestruction can skip an entry whose object
    // has gone meanwhile. destroying_ turns a second request for the same object into a no-op.
    destroyQueue_.push_back(object->Link());
}

void Lifecycle::RunDestruction() {
    // Repeats until empty because OnDestroy may queue more. Each round walks a moved-out batch, as
    // pushing into the vector being iterated could invalidate the loop.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& link : queue)
            if (link->object) DestroyNow(link->object);
    }
    if (passDepth_ == 0) {
        deadObjects_.clear();
        deadComponents_.clear();
    }
}

void Lifecycle::DestroyNow(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        DestroySceneObjectNow(o);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->IsTransform()) {
            Log::Error("A transform cannot be destroyed; destroy its object instead");
            return;
        }
        DestroyComponentNow(c);
    }
}

void Lifecycle::DestroySceneObjectNow(SceneObject* o) {
    o->destroying_ = true;
    // OnDisable for what was active, then OnDestroy for what had woken.
    if (o->activeInHierarchy_) {
        // The whole subtree is marked inactive first, because RunDeactivation returns at an object
        // that is still active.
        std::function<void(SceneObject*)> off = [&](SceneObject* x) {
            x->activeInHierarchy_ = false;
            for (auto& c : x->children_) off(c.get());
        };
        off(o);
        RunDeactivation(o);
    }
    std::function<void(SceneObject*)> destroyHooks = [&](SceneObject* x) {
        x->destroying_ = true;
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i].get();
            c->destroying_ = true;
            ForgetPendingStart(c);
            c->StopAllRoutines();
            if (c->awoken_) CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
        for (size_t i = 0; i < x->children_.size(); ++i) destroyHooks(x->children_[i].get());
    };
    destroyHooks(o);
    // An OnDestroy hook may have destroyed this object already; going on would detach it a second
    // time.
    if (!o->IsAlive()) return;
    // Holding the detached object keeps the subtree in memory while its links are cut. Without a
    // scene_ it is unlinked but not freed here.
    std::unique_ptr<SceneObject> self = o->scene_ ? o->DetachFromOwner() : nullptr;
    std::function<void(SceneObject*)> unlink = [&](SceneObject* x) {
        for (auto& c : x->components_) c->Unlink();
        for (auto& c : x->children_) unlink(c.get());
        x->Unlink();
    };
    unlink(o);
    MarkStructureDirty();
    if (self) Free(std::move(self));
}

void Lifecycle::ForgetPendingStart(Component* c) {
    if (!c->pendingStart_) return;
    c->pendingStart_ = false;
    // Otherwise RunStart could later read a pointer to freed memory.
    std::erase(pendingStart_, c);
}

void Lifecycle::DestroyComponentNow(Component* c) {
    c->destroying_ = true;
    ForgetPendingStart(c);
    c->StopAllRoutines();
    DisableComponent(c);
    if (c->awoken_) CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
    SceneObject* owner = c->owner_;
    if (!c->IsAlive() || !owner) return;
    auto it = std::find_if(owner->components_.begin(), owner->components_.end(),
                           [c](auto& p) { return p.get() == c; });
    if (it == owner->components_.end()) return;
    // Ownership moves out before the erase, which would otherwise delete the component before
    // Unlink.
    std::unique_ptr<Component> self = std::move(*it);
    owner->components_.erase(it);
    self->Unlink();
    MarkStructureDirty();
    Free(std::move(self));
}

void Lifecycle::Free(std::unique_ptr<SceneObject> o) {
    // The frame passes hold raw pointers; memory waits until no pass runs.
    if (passDepth_ > 0) {
        // Released by the first RunDestruction that finds passDepth_ at zero.
        deadObjects_.push_back(std::move(o));
    } else {
        o.reset();
    }
}

void Lifecycle::Free(std::unique_ptr<Component> c) {
    if (passDepth_ > 0) {
        deadComponents_.push_back(std::move(c));
    } else {
        c.reset();
    }
}

}  // namespace engine
