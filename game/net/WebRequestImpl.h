#pragma once

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "game/net/HttpImplement.h"

namespace game::Restwire::HttpImpl {

// The transport of every game call: the route and its per-call data become an engine web request, which
// is sent on the main thread; the observable road records "Net_Req" before the send and
// "Net_Resp_Failed" on any failure, and reports the outcome to the subscriber. Time-outs, certificate
// checks and redirects are the web request's own safe defaults.
class WebRequestImpl : public RxHttpImplement, public HttpImplement {
public:
    bool EnableDebug = false;

    void RxSendRequest(std::shared_ptr<ResponseSink> observer, std::shared_ptr<Converter::Converter> convert,
                       RequestObject request) override;
    RequestObject RxBuildRequest(std::shared_ptr<ResponseSink> observer,
                                 std::shared_ptr<Converter::Converter> convert,
                                 const RestMethodInfo& methodInfo, const std::string& url) override;
    // A request that has been sent runs to its end.
    void Cancel(RequestObject request) override {}

    RequestObject BuildRequest(const RestMethodInfo& methodInfo, const std::string& url) override;
    engine::Routine SendRequest(engine::Component* owner, RequestObject request,
                                std::shared_ptr<Utils::RoutineWithData> data) override;
    bool IsRequestError(const std::any& result, std::string& error) override;
    std::string GetSuccessResponse(const std::any& result) override;

    // A new web request for the route: GET, POST (raw body, or form fields, which drop the body), PUT,
    // DELETE, HEAD; PATCH and unknown methods are errors. Fixed headers, then the call's headers.
    static engine::WebRequest::Ptr ConfigureRESTfulApi(const RestMethodInfo& methodInfo,
                                                       const std::string& url);
    // The text the request uploads (the form text for a form POST), else empty.
    static std::string GetBodyString(const engine::WebRequest& request);

private:
    static bool RequestFailed(const engine::WebRequest::Ptr& web, std::string& error);
    static std::string ResponseText(const engine::WebRequest::Ptr& web);
    static engine::Routine SendWebRequest(engine::WebRequest::Ptr request);
    // Static: it outlives the transport when the transport's scene goes while the request runs.
    static engine::Routine SendRxWebRequest(std::shared_ptr<ResponseSink> observer,
                                            std::shared_ptr<Converter::Converter> convert,
                                            engine::WebRequest::Ptr request, bool debug);
};

}  // namespace game::Restwire::HttpImpl
