#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

// One started routine: its root coroutine, the innermost one now suspended, and what it waits for.
struct RoutineTask {
    uint64_t id = 0;
    std::string name;
    Ref<Component> owner;
    Routine root;
    Routine::Handle leaf;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    AsyncOperationPtr operation;
    bool running = false;
    bool finished = false;  // ended, failed or stopped
    bool failed = false;
    bool counted = true;  // still counted in the owner's routine count
};

// Resumes routines in the frame passes: timed, next-frame, predicate and async waits after Update,
// end-of-frame waits after LateUpdate. Engine-internal.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    RoutineHandle Start(Component* owner, Routine routine, std::string name);
    void Stop(const RoutineHandle& handle);
    void StopByName(Component* owner, std::string_view name);
    void StopAll(Component* owner);

    void RunTimed();
    void RunEndOfFrame();
    size_t ActiveCount() const;
    // Drops every routine (tests, shutdown).
    void Clear();

private:
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Sweep();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    int running_ = 0;
};

}  // namespace engine
