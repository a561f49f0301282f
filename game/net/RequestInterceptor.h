#pragma once

#include <any>

namespace game::Restwire {

// A request object of the transport's own kind (an engine web request, an HTTP-client request, ...),
// opaque to the adapter.
using RequestObject = std::any;

// May change a request (add headers) after it is built and before it is sent.
class RequestInterceptor {
public:
    virtual ~RequestInterceptor() = default;
    virtual void Intercept(RequestObject& request) = 0;
};

// Leaves the request untouched.
class DefaultRequestInterceptor : public RequestInterceptor {
public:
    void Intercept(RequestObject&) override {}
};

}  // namespace game::Restwire
