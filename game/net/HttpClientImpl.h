#pragma once

#include <memory>
#include <string>

#include "game/net/HttpClient.h"
#include "game/net/HttpImplement.h"

namespace game::Restwire::HttpImpl {

// A transport over the HTTP client package; observable form only. Its content is the multipart part, the
// form fields, or the JSON body, the JSON body winning. No usage events are recorded.
class HttpClientImpl : public RxHttpImplement, public HttpImplement {
public:
    bool EnableDebug = false;

    void RxSendRequest(std::shared_ptr<ResponseSink> observer, std::shared_ptr<Converter::Converter> convert,
                       RequestObject request) override;
    RequestObject RxBuildRequest(std::shared_ptr<ResponseSink> observer,
                                 std::shared_ptr<Converter::Converter> convert,
                                 const RestMethodInfo& methodInfo, const std::string& url) override;
    // Aborts the request.
    void Cancel(RequestObject request) override;

    // The callback form is not implemented: these throw std::logic_error.
    RequestObject BuildRequest(const RestMethodInfo& methodInfo, const std::string& url) override;
    engine::Routine SendRequest(engine::Component* owner, RequestObject request,
                                std::shared_ptr<Utils::RoutineWithData> data) override;
    // The result is an Http::HttpResponse.
    bool IsRequestError(const std::any& result, std::string& error) override;
    std::string GetSuccessResponse(const std::any& result) override;

    // Headers, method (HEAD has no counterpart: an argument error) and content of a package request.
    static void ConfigureRESTfulApi(const RestMethodInfo& methodInfo, Http::HttpRequest& request);

private:
    static bool ResponseError(const Http::HttpResponse* response, std::string& error);
};

}  // namespace game::Restwire::HttpImpl
