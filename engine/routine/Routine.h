#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

struct RoutineTask;

// A timed routine: a C++20 coroutine started on a component with Component::StartRoutine.
// It runs at once up to its first co_await, then the frame loop resumes it when its wait is over.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine from another routine runs it at once and resumes the caller when it ends.
    bool await_ready() const noexcept { return Done(); }
    Handle await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine; empty when the routine could not start or has ended at once.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, GameTime, Realtime, NextFrame, EndOfFrame, Until, Async };

// Awaitables. Wait uses game time; 0 or less resumes on the next frame.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline WaitAwaiter Wait(double seconds) {
    return {WaitKind::GameTime, seconds};
}
inline WaitAwaiter WaitRealtime(double seconds) {
    return {WaitKind::Realtime, seconds};
}
inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame};
}
// Resumes after this frame's late update, before destruction and rendering.
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame};
}

struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
// Resumes in the first frame pass where the predicate holds (checked at once, then each frame).
inline UntilAwaiter Until(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

struct AsyncAwaiter {
    AsyncOperationPtr operation;
    bool await_ready() const { return !operation || operation->IsDone(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
// `co_await op` for any AsyncOperation held by shared_ptr.
template <class T>
requires std::derived_from<T, AsyncOperation> AsyncAwaiter operator co_await(const std::shared_ptr<T>& op) {
    return {op};
}

}  // namespace engine
