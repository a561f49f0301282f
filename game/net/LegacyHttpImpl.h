#pragma once

#include "engine/net/WebRequest.h"
#include "game/net/HttpImplement.h"

namespace game::Restwire::HttpImpl {

// A bare download transport for the callback form: every request is a GET of the URL without headers.
class LegacyHttpImpl : public HttpImplement {
public:
    RequestObject BuildRequest(const RestMethodInfo& methodInfo, const std::string& url) override;
    engine::Routine SendRequest(engine::Component* owner, RequestObject request,
                                std::shared_ptr<Utils::RoutineWithData> data) override;
    bool IsRequestError(const std::any& result, std::string& error) override;
    std::string GetSuccessResponse(const std::any& result) override;
};

}  // namespace game::Restwire::HttpImpl
