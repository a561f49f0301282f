/*
 * Unpacks stored exceptions, keeps the shared dispose state and links observables to the engine's
 * main-thread queue and log. A subscription may be disposed before or after its inner action is
 * known; DisposeState and SetInner both decide under the state's lock, so the inner action is run
 * in either order.
 */
#include "game/net/Observable.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace game::Rx {

std::string Error::Message() const {
    if (!exception_) return {};
    try {
        std::rethrow_exception(exception_);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return {};
}

void Error::Rethrow() const {
    if (exception_) std::rethrow_exception(exception_);
    throw std::logic_error("Rx::Error holds no exception");
}

Disposable::Disposable(std::function<void()> dispose) : state_(std::make_shared<State>()) {
    state_->dispose = std::move(dispose);
}

void Disposable::DisposeState(const std::shared_ptr<State>& state) {
    if (!state) return;
    // Both actions are taken out under the lock and run after it is released; an action that calls
    // IsDisposed on its own subscription would otherwise block on the non-recursive mutex.
    std::function<void()> fn;
    std::shared_ptr<State> inner;
    {
        std::lock_guard<std::mutex> lock(state->lock);
        if (state->disposed) return;
        state->disposed = true;
        fn = std::move(state->dispose);
        inner = state->inner;
    }
    if (fn) fn();
    DisposeState(inner);
}

void Disposable::Dispose() {
    DisposeState(state_);
}

bool Disposable::IsDisposed() const {
    if (!state_) return false;
    std::lock_guard<std::mutex> lock(state_->lock);
    return state_->disposed;
}

void Disposable::SetInner(Disposable inner) {
    if (!inner.state_) return;
    // A default-made handle has no state to keep the inner action in, so it is disposed right
    // away.
    if (!state_) {
        inner.Dispose();
        return;
    }
    bool disposeNow = false;
    {
        std::lock_guard<std::mutex> lock(state_->lock);
        if (state_->disposed) {
            disposeNow = true;
        } else {
            state_->inner = inner.state_;
        }
    }
    if (disposeNow) inner.Dispose();
}

namespace detail {

bool OnMainThread() {
    return engine::MainThread::IsMainThread();
}

void PostToMainThread(std::function<void()> fn) {
    engine::MainThread::Post(std::move(fn));
}

void ReportUnhandled(const Error& error) {
    engine::Log::Error("Rx: unhandled failure: " + error.Message());
}

}  // namespace detail

}  // namespace game::Rx
