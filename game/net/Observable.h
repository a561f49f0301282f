#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

// A small cold observable: nothing happens until it is subscribed; each subscription runs the subscribe
// function again. Subscribing runs on the main thread and every callback is delivered there (from another
// thread the work is posted to the main-thread queue). A value may be absent (none). Failures are typed:
// `Rx::Error` holds the exception so a caller can tell an ApiException from any other failure.
namespace game::Rx {

// A failure delivered to a subscriber.
class Error {
public:
    Error() = default;
    explicit Error(std::exception_ptr exception) : exception_(std::move(exception)) {}
    template <class E>
    static Error Of(E exception) {
        return Error(std::make_exception_ptr(std::move(exception)));
    }
    // The exception being handled (call inside a catch block).
    static Error Current() { return Error(std::current_exception()); }

    // what() of the held exception; empty when there is none or it is not a std::exception.
    std::string Message() const;
    // The held exception when it is an E (or derives from it), else nullptr. Valid while this Error lives.
    template <class E>
    const E* As() const {
        if (!exception_) return nullptr;
        try {
            std::rethrow_exception(exception_);
        } catch (const E& e) {
            return &e;
        } catch (...) {
        }
        return nullptr;
    }
    template <class E>
    bool Is() const {
        return As<E>() != nullptr;
    }
    [[noreturn]] void Rethrow() const;
    const std::exception_ptr& Exception() const { return exception_; }
    explicit operator bool() const { return static_cast<bool>(exception_); }

private:
    std::exception_ptr exception_;
};

// Something that can be given up once; disposing twice does nothing. Copies share the state.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose);
    void Dispose();
    bool IsDisposed() const;
    // The subscription's own action, set when the subscribe function has run (maybe later than the
    // subscription was made); runs at once when already disposed.
    void SetInner(Disposable inner);

private:
    struct State {
        std::mutex lock;
        bool disposed = false;
        std::function<void()> dispose;
        std::shared_ptr<State> inner;
    };
    explicit Disposable(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static void DisposeState(const std::shared_ptr<State>& state);
    std::shared_ptr<State> state_;
};

namespace detail {
bool OnMainThread();
void PostToMainThread(std::function<void()> fn);
void ReportUnhandled(const Error& error);
}  // namespace detail

// The receiving end of one subscription. Once it has failed, completed or been disposed, later calls are
// ignored. Any thread; callbacks run on the main thread.
template <class T>
class Observer : public std::enable_shared_from_this<Observer<T>> {
public:
    using NextFn = std::function<void(std::optional<T>)>;
    using ErrorFn = std::function<void(const Error&)>;
    using CompletedFn = std::function<void()>;

    Observer(NextFn onNext, ErrorFn onError, CompletedFn onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

    void OnNext(std::optional<T> value) {
        Deliver([self = this->shared_from_this(), v = std::move(value)]() mutable {
            if (self->IsStopped()) return;
            if (self->onNext_) self->onNext_(std::move(v));
        });
    }
    void OnError(Error error) {
        Deliver([self = this->shared_from_this(), e = std::move(error)]() {
            if (self->IsStopped()) return;
            self->stopped_ = true;
            if (self->onError_) {
                self->onError_(e);
            } else {
                detail::ReportUnhandled(e);
            }
        });
    }
    void OnCompleted() {
        Deliver([self = this->shared_from_this()]() {
            if (self->IsStopped()) return;
            self->stopped_ = true;
            if (self->onCompleted_) self->onCompleted_();
        });
    }

    bool IsStopped() const { return stopped_ || disposed_; }
    bool IsDisposed() const { return disposed_; }
    void MarkDisposed() { disposed_ = true; }

private:
    template <class F>
    static void Deliver(F&& fn) {
        if (detail::OnMainThread()) {
            fn();
        } else {
            detail::PostToMainThread(std::forward<F>(fn));
        }
    }

    NextFn onNext_;
    ErrorFn onError_;
    CompletedFn onCompleted_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> disposed_{false};
};

template <class T>
class Observable {
public:
    using ObserverPtr = std::shared_ptr<Observer<T>>;
    // Runs once per subscription; returns what disposing the subscription does. An exception it throws
    // reaches the subscriber's failure action.
    using SubscribeFn = std::function<Disposable(const ObserverPtr&)>;

    // An empty observable: subscribing does nothing.
    Observable() = default;
    static Observable Create(SubscribeFn subscribe) {
        Observable o;
        o.subscribe_ = std::make_shared<SubscribeFn>(std::move(subscribe));
        return o;
    }

    bool Valid() const { return static_cast<bool>(subscribe_); }

    // The returned subscription, when disposed, stops every later callback and runs the subscribe
    // function's disposable (which asks the transport to cancel).
    Disposable Subscribe(typename Observer<T>::NextFn onNext, typename Observer<T>::ErrorFn onError = {},
                         typename Observer<T>::CompletedFn onCompleted = {}) const {
        auto observer =
            std::make_shared<Observer<T>>(std::move(onNext), std::move(onError), std::move(onCompleted));
        Disposable subscription([observer] { observer->MarkDisposed(); });
        if (!subscribe_) return subscription;
        auto run = [subscribe = subscribe_, observer, subscription]() mutable {
            if (observer->IsDisposed()) return;
            Disposable inner;
            try {
                inner = (*subscribe)(observer);
            } catch (...) {
                observer->OnError(Error::Current());
            }
            subscription.SetInner(std::move(inner));
        };
        if (detail::OnMainThread()) {
            run();
        } else {
            detail::PostToMainThread(std::move(run));
        }
        return subscription;
    }

private:
    std::shared_ptr<SubscribeFn> subscribe_;
};

}  // namespace game::Rx
