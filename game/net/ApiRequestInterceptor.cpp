/*
 * Stamps outgoing requests with headers, choosing the branch by the pointer type held in the
 * request. Both branches read the token, the server kind and the current request id at the moment
 * of the call, so nothing is kept between requests. Only the engine branch also limits a request
 * that has an id to one send.
 */
#include "game/net/ApiRequestInterceptor.h"

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Format.h"
#include "game/net/HttpClient.h"
#include "game/net/Orvane/Orvane.h"
#include "game/net/Orvane/Usage.h"
#include "game/net/RequestId.h"
#include "game/net/ServerUtils.h"

namespace game {

namespace {

// A missing token and a std::exception from the SDK both end as empty text, so the request still
// goes out; only the exception is logged.
std::string Token() {
    try {
        return Orvane::Orvane::Instance().Usage().getToken().value_or("");
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ApiRequestInterceptor: no token from the SDK: ") + e.what());
    }
    return {};
}

}  // namespace

std::string ApiRequestInterceptor::CookieValue() {
    return engine::Format::Compose("auth_token={0}", Token());
}

void ApiRequestInterceptor::Intercept(Restwire::RequestObject& request) {
    if (auto* web = std::any_cast<engine::WebRequest::Ptr>(&request)) {
        // The pointer form of any_cast gives null for another type instead of throwing; this
        // second test covers a matching type that holds a null pointer.
        if (!*web) return;
        (*web)->SetRequestHeader("Cookie", CookieValue());
        if (ServerUtils::IsBetaServer())
            (*web)->SetRequestHeader("X-TS-Millisec", std::to_string(engine::Clock::UnixMillis()));
        if (const auto& id = RequestId::Current()) {
            (*web)->SetRequestHeader(RequestId::HEADER, *id);
            (*web)->SetSendOnce(true);
        }
    } else if (auto* http = std::any_cast<std::shared_ptr<Http::HttpRequest>>(&request)) {
        if (!*http) return;
        (*http)->SetHeader("Cookie", CookieValue());
        if (ServerUtils::IsBetaServer())
            (*http)->SetHeader("X-TS-Millisec", std::to_string(engine::Clock::UnixMillis()));
        if (const auto& id = RequestId::Current()) (*http)->SetHeader(RequestId::HEADER, *id);
    }
}

}  // namespace game
