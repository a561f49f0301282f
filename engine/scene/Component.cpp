/*
 * Answers a component's questions about its owner and hands state changes and routines on to the
 * Lifecycle and RoutineScheduler singletons. owner_ may be null: the lookups then give no
 * transform, an empty name and "not active".
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return owner_ ? owner_->GetTransform() : nullptr;
}

const std::string& Component::Name() const {
    // Name returns a reference, so the case without an owner needs a string that outlives the
    // call.
    static const std::string empty;
    return owner_ ? owner_->Name() : empty;
}

// enabled_ changes before Lifecycle is called, because activation reads it. A repeated value, or a
// call on a transform, changes nothing.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || IsTransform()) return;
    enabled_ = enabled;
    Lifecycle::Instance().MarkStateChanged();
    if (enabled) {
        Lifecycle::Instance().EnableComponent(this);
    } else {
        Lifecycle::Instance().DisableComponent(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && IsAlive() && !IsDestroying();
}

std::string_view Component::TypeName() const {
    return ComponentRegistry::NameOf(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return RoutineScheduler::Instance().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    RoutineScheduler::Instance().Stop(handle);
}

void Component::StopRoutine(std::string_view name) {
    RoutineScheduler::Instance().StopByName(this, name);
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) RoutineScheduler::Instance().StopAll(this);
}

}  // namespace engine
