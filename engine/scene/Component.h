#pragma once

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class FieldVisitor;

// A behaviour attached to a scene object. The engine calls its hooks in the order of design.md:
// Awake and OnEnable inside the activation that makes it active, Start at the next frame's start pass,
// then Update and LateUpdate each frame while enabled and active.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject* Owner() const { return owner_; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines run on this component; they end when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Lower runs first within one pass; the game declares its values in one table.
    virtual int ExecutionOrder() const { return 0; }
    // The serialized fields: read from templates and copied by Instantiate.
    virtual void Describe(FieldVisitor& visitor) {}
    // Registered type name ("Image", "UIManager"), or empty when the class is not registered.
    std::string_view TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) {}
    virtual void LateUpdate(float dt) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Transforms are components too, but take no part in the frame passes.
    virtual bool IsTransform() const { return false; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool pendingStart_ = false;
    int routineCount_ = 0;
    uint32_t order_ = 0;  // position in the frame order
    friend class RoutineScheduler;
};

}  // namespace engine
