#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/routine/Routine.h"
#include "game/net/Converter.h"
#include "game/net/Observable.h"
#include "game/net/RequestInterceptor.h"
#include "game/net/RestMethodInfo.h"
#include "game/net/RoutineWithData.h"

namespace engine {
class Component;
}

namespace game::Restwire::HttpImpl {

// A call that got no answer at all: refused, timed out, or its connection dropped before the answer was
// complete. The server may or may not have run it.
class NoAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The observer of one subscription, seen by a transport without its value type: it reads the response
// through the converter into the subscriber's type and reports the value, the end or a failure.
class ResponseSink {
public:
    virtual ~ResponseSink() = default;
    // The subscriber wants the body text itself.
    virtual bool WantsText() const = 0;
    // The body text as the value, then the end.
    virtual void OnText(std::string body) = 0;
    // Where the converter reads the value.
    virtual Converter::ValueReader& Reader() = 0;
    // The value read, then the end.
    virtual void OnRead() = 0;
    virtual void OnError(Rx::Error error) = 0;
    virtual bool IsDisposed() const = 0;
};

template <class T>
class ObserverSink : public ResponseSink {
public:
    explicit ObserverSink(std::shared_ptr<Rx::Observer<T>> observer) : observer_(std::move(observer)) {}
    bool WantsText() const override { return std::is_same_v<T, std::string>; }
    void OnText(std::string body) override {
        if constexpr (std::is_same_v<T, std::string>) {
            observer_->OnNext(std::move(body));
            observer_->OnCompleted();
        }
    }
    Converter::ValueReader& Reader() override { return reader_; }
    void OnRead() override {
        observer_->OnNext(std::move(reader_.value));
        observer_->OnCompleted();
    }
    void OnError(Rx::Error error) override { observer_->OnError(std::move(error)); }
    bool IsDisposed() const override { return observer_->IsDisposed(); }

private:
    std::shared_ptr<Rx::Observer<T>> observer_;
    Converter::TypedValueReader<T> reader_;
};

// The callback side of a transport.
class HttpImplement {
public:
    virtual ~HttpImplement() = default;
    // A request of the transport's kind from the route, its per-call data and the URL.
    virtual RequestObject BuildRequest(const RestMethodInfo& methodInfo, const std::string& url) = 0;
    // A routine that sends the request under the owner and stores its result object in `data`.
    virtual engine::Routine SendRequest(engine::Component* owner, RequestObject request,
                                        std::shared_ptr<Utils::RoutineWithData> data) = 0;
    // True when the result is a transport failure; `error` then holds its text.
    virtual bool IsRequestError(const std::any& result, std::string& error) = 0;
    virtual std::string GetSuccessResponse(const std::any& result) = 0;
};

// The observable side of a transport.
class RxHttpImplement {
public:
    virtual ~RxHttpImplement() = default;
    virtual void RxSendRequest(std::shared_ptr<ResponseSink> observer,
                               std::shared_ptr<Converter::Converter> convert, RequestObject request) = 0;
    virtual RequestObject RxBuildRequest(std::shared_ptr<ResponseSink> observer,
                                         std::shared_ptr<Converter::Converter> convert,
                                         const RestMethodInfo& methodInfo, const std::string& url) = 0;
    // The subscriber has given up the request.
    virtual void Cancel(RequestObject request) = 0;
};

}  // namespace game::Restwire::HttpImpl
