#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/net/RequestInterceptor.h"

namespace game {

// Puts the player's token on every request: "Cookie: auth_token=<token>" (the token read anew from the
// SDK for each request; none gives "auth_token="), and against the beta server only "X-TS-Millisec" with
// the UTC time in milliseconds. A claim's request also carries its id ("X-Request-Id", RequestId) and is
// sent once (engine::WebRequest::SetSendOnce). Engine web requests and HTTP-client requests; anything else is
// left alone.
class ApiRequestInterceptor : public Restwire::RequestInterceptor {
public:
    void Intercept(Restwire::RequestObject& request) override;

    static std::string CookieValue();
};

}  // namespace game
