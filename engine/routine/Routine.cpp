/*
 * Runs coroutines as tasks owned by components. A task holds a root routine and a leaf, the
 * innermost routine that is waiting; awaiting a child moves the leaf down, and a finished child
 * moves it back to its parent. Awaiters record in the task what it waits for, and RunTimed and
 * RunEndOfFrame resume the leaf once that is met. Stopping only marks a task finished; Sweep
 * destroys it later, when no routine is running.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Returning the parent's handle continues it directly, without going back to the scheduler. A root
// routine has no continuation, and after a failure the parents must not go on, so both cases
// return to Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* task = p.task;
    if (task && p.continuation && !task->failed) {
        task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

// Rethrows the current exception to read its message. The failed flag stops the parents from
// continuing and makes Resume finish the whole task.
void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string name = task && !task->name.empty() ? " '" + task->name + "'" : "";
    Log::Error("Routine" + name + " failed: " + what);
    if (task) task->failed = true;
}

// The child joins the parent's task and becomes its leaf. Returning its handle starts it at once,
// in the same frame.
Routine::Handle Routine::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    handle_.promise().task = task;
    handle_.promise().continuation = parent;
    if (task) task->leaf = handle_;
    return handle_;
}

namespace {
RoutineTask& TaskOf(Routine::Handle h) {
    return *h.promise().task;
}
}  // namespace

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.leaf = h;
    t.frame = Time::FrameCount();
    switch (kind) {
        case WaitKind::GameTime:
            // A wait of zero or less still gives up one frame. Otherwise the end time is fixed
            // here: at game time 10, waiting 2.5 seconds sets `until` to 12.5.
            if (seconds <= 0) {
                t.wait = WaitKind::NextFrame;
            } else {
                t.wait = WaitKind::GameTime;
                t.until = Time::GameTime() + seconds;
            }
            break;
        case WaitKind::Realtime:
            if (seconds <= 0) {
                t.wait = WaitKind::NextFrame;
            } else {
                t.wait = WaitKind::Realtime;
                t.until = Time::RealtimeSinceStartup() + seconds;
            }
            break;
        default:
            t.wait = kind;
            break;
    }
}

void UntilAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask& t = TaskOf(h);
    t.leaf = h;
    t.wait = WaitKind::Until;
    t.frame = Time::FrameCount();
    // Moved into the task, where RunTimed tests it on its passes.
    t.predicate = std::move(predicate);
}

void AsyncAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask& t = TaskOf(h);
    t.leaf = h;
    t.wait = WaitKind::Async;
    t.frame = Time::FrameCount();
    t.operation = std::move(operation);
}

// Scheduler

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler instance;
    return instance;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    if (!owner || !owner->IsAlive() || !owner->Owner() || !owner->Owner()->ActiveInHierarchy()) {
        Log::Warning("Routine " + (name.empty() ? std::string("(unnamed)") : "'" + name + "'") +
                     " not started: its object '" + (owner ? owner->Name() : std::string()) +
                     "' is inactive");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->name = std::move(name);
    task->owner = owner;
    task->root = std::move(routine);
    // Must be set before the first Resume, because awaiters and nested routines find the task
    // through the promise.
    task->root.handle_.promise().task = task.get();
    task->leaf = task->root.handle_;
    owner->routineCount_++;
    // Tasks live on the heap, so this reference stays valid when tasks_ grows during the first
    // run.
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    // Runs at once up to its first wait.
    Resume(t);
    RoutineHandle handle{t.id};
    // A routine that ended in its first run gives an empty handle. Its id was copied above, since
    // Sweep may free the task.
    if (t.finished) {
        handle = {};
        if (running_ == 0) Sweep();
    }
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.finished) return;
    // The old wait is cleared before resuming because the routine records its next one while it
    // runs.
    task.wait = WaitKind::None;
    task.predicate = nullptr;
    task.operation.reset();
    task.running = true;
    // Counts nested runs, as a routine may start another. Sweep does nothing until it is back to
    // zero, so no running frame is destroyed.
    ++running_;
    task.leaf.resume();
    --running_;
    task.running = false;
    if (task.failed || task.root.Done()) Finish(task);
}

// May be called twice for one task, for example when a routine stops itself and then ends;
// `counted` makes sure the owner's count drops only once.
void RoutineScheduler::Finish(RoutineTask& task) {
    task.finished = true;
    if (task.counted) {
        task.counted = false;
        if (Component* c = task.owner.Get()) c->routineCount_--;
    }
}

// A routine that stops itself still runs on to its next suspension, as only the flag is set here.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (auto& t : tasks_)
        if (t->id == handle.id && !t->finished) Finish(*t);
}

void RoutineScheduler::StopByName(Component* owner, std::string_view name) {
    for (auto& t : tasks_)
        if (!t->finished && t->name == name && t->owner.Get() == owner) Finish(*t);
}

void RoutineScheduler::StopAll(Component* owner) {
    for (auto& t : tasks_)
        if (!t->finished && t->owner.Get() == owner) Finish(*t);
}

void RoutineScheduler::RunTimed() {
    const int64_t frame = Time::FrameCount();
    const double gameTime = Time::GameTime();
    const double realTime = Time::RealtimeSinceStartup();
    // The count is fixed at the start, so routines started during this pass are first checked in
    // the next one. Indexing is used because tasks_ may reallocate.
    for (size_t i = 0, n = tasks_.size(); i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.running) continue;
        Component* owner = t.owner.Get();
        // An inactive owner ends its routines for good; they do not continue when it is activated
        // again.
        if (!owner || !owner->Owner() || !owner->Owner()->ActiveInHierarchy()) {
            Finish(t);
            continue;
        }
        bool ready = false;
        switch (t.wait) {
            case WaitKind::GameTime:
                // The small tolerance absorbs rounding: with `until` at 12.5, a time of 12.4999995
                // is ready.
                ready = gameTime + 1e-6 >= t.until;
                break;
            case WaitKind::Realtime:
                ready = realTime + 1e-6 >= t.until;
                break;
            case WaitKind::NextFrame:
                ready = frame > t.frame;
                break;
            case WaitKind::Until:
                ready = t.predicate && t.predicate();
                break;
            case WaitKind::Async:
                ready = !t.operation || t.operation->IsDone();
                break;
            // End-of-frame waits are left to RunEndOfFrame.
            default:
                break;
        }
        if (ready) Resume(t);
    }
    Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
    // Collected first, so a routine that waits for the end of the frame again is not resumed twice
    // in this pass. The second finished check covers tasks stopped by an earlier one.
    std::vector<RoutineTask*> ready;
    for (auto& t : tasks_)
        if (!t->finished && !t->running && t->wait == WaitKind::EndOfFrame) ready.push_back(t.get());
    for (RoutineTask* t : ready)
        if (!t->finished) Resume(*t);
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (running_ > 0) return;
    std::vector<std::unique_ptr<RoutineTask>> dead;
    // Moving leaves null slots, which are erased before any frame is destroyed, so calls made by
    // those destructors find a consistent list.
    for (auto& t : tasks_)
        if (t->finished && !t->running) dead.push_back(std::move(t));
    std::erase(tasks_, nullptr);
    // Destroying the frames runs their locals' destructors, which may start or stop routines.
    dead.clear();
}

size_t RoutineScheduler::ActiveCount() const {
    size_t n = 0;
    for (auto& t : tasks_)
        if (!t->finished) ++n;
    return n;
}

void RoutineScheduler::Clear() {
    // When called from inside a routine, Sweep returns at once and the finished tasks stay until a
    // later sweep.
    for (auto& t : tasks_) Finish(*t);
    Sweep();
}

}  // namespace engine
