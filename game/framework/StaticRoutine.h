#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/framework/RoutineHolder.h"

namespace game {

// Runs timed routines for code that has no component of its own, on a host object that survives scene
// loads. The host is created on first use and again after it was destroyed. Main thread only.
class StaticRoutine {
public:
    static RoutineHolder* Runner();
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
    static void StopRoutine(const engine::RoutineHandle& handle);

private:
    static inline engine::Ref<RoutineHolder> _runner;
};

}  // namespace game
