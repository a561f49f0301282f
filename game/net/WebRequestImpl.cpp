/*
 * Turns a route description into an engine web request, sends it and passes the outcome on.
 * RxBuildRequest and BuildRequest both go through ConfigureRESTfulApi and hand the request back as
 * a type-erased object, which the send methods unwrap again. The observable road runs as a
 * main-thread coroutine that records, awaits, converts and then tells the observer; the plain road
 * only awaits and yields the finished request, which the caller then examines with IsRequestError
 * and GetSuccessResponse. Both roads judge failure by the same helper, RequestFailed.
 */
#include "game/net/WebRequestImpl.h"

#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "game/net/ApiException.h"
#include "game/net/MainThreadDispatcher.h"
#include "game/net/PrivacyMask.h"
#include "game/net/ServerUtils.h"

namespace game::Restwire::HttpImpl {

namespace {

engine::WebRequest::Ptr AsWebRequest(const std::any& object) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty
    // object or one of another type becomes a null request that callers have to test.
    if (auto* request = std::any_cast<engine::WebRequest::Ptr>(&object)) return *request;
    return nullptr;
}

// One line for a failed call: its route (the path, no query), what went wrong and the HTTP status. No
// body, header or reader's message goes in (they may quote personal fields or the token); a transport's
// error is one of its fixed texts.
void LogFailure(const engine::WebRequest& request, const std::string& kind) {
    // Only the parsed path is logged, because the query can carry personal values; an address that
    // does not parse is replaced by a fixed text and never quoted.
    auto parts = engine::Url::Parse(request.Url());
    std::string route = parts ? parts->path : std::string("(unreadable address)");
    engine::Log::Warning(request.Method() + " " + route + " failed: " + kind + ", status " +
                         std::to_string(request.ResponseCode()));
}

}  // namespace

engine::WebRequest::Ptr WebRequestImpl::ConfigureRESTfulApi(const RestMethodInfo& info,
                                                            const std::string& url) {
    // For POST and DELETE an empty body string becomes "no upload" rather than an upload of zero
    // length. PUT does not use this value and passes the body string even when it is empty.
    std::optional<std::string> upload;
    if (!info.bodyString.empty()) upload = info.bodyString;
    engine::WebRequest::Ptr request;
    switch (info.Method) {
        case Methods::Method::Get:
            request = engine::WebRequest::Get(url);
            break;
        case Methods::Method::Post:
            if (info.FieldParameterMap.Empty()) {
                request = engine::WebRequest::Post(url, upload);
            } else {
                engine::WebRequest::Fields fields;
                // A field without a value is still sent, with empty text, so the server sees its
                // name.
                for (const auto& [name, value] : info.FieldParameterMap)
                    fields.emplace_back(name, value.Text().value_or(""));
                engine::Log::Warning(
                    "WebRequest cannot send form fields together with a body; the body is not sent");
                request = engine::WebRequest::PostForm(url, fields);
            }
            break;
        case Methods::Method::Put:
            request = engine::WebRequest::Put(url, info.bodyString);
            break;
        case Methods::Method::Delete:
            request = engine::WebRequest::Delete(url, upload);
            break;
        case Methods::Method::Head:
            request = engine::WebRequest::Head(url);
            break;
        case Methods::Method::Patch:
            throw std::runtime_error("WebRequest does not support the REST method PATCH");
        default:
            throw std::out_of_range("Unknown REST method " + std::to_string(static_cast<int>(info.Method)));
    }
    // Fixed headers are set before the call's own, so for a name in both maps the call's value is
    // the later one set. A header with no value is set to empty text, not skipped.
    for (const auto& [name, value] : info.Headers) request->SetRequestHeader(name, value.value_or(""));
    for (const auto& [name, value] : info.HeaderParameterMap)
        request->SetRequestHeader(name, value.value_or(""));
    return request;
}

std::string WebRequestImpl::GetBodyString(const engine::WebRequest& request) {
    const auto& upload = request.UploadData();
    return upload ? *upload : std::string();
}

RequestObject WebRequestImpl::RxBuildRequest(std::shared_ptr<ResponseSink>,
                                             std::shared_ptr<Converter::Converter>,
                                             const RestMethodInfo& methodInfo, const std::string& url) {
    return ConfigureRESTfulApi(methodInfo, url);
}

RequestObject WebRequestImpl::BuildRequest(const RestMethodInfo& methodInfo, const std::string& url) {
    return ConfigureRESTfulApi(methodInfo, url);
}

void WebRequestImpl::RxSendRequest(std::shared_ptr<ResponseSink> observer,
                                   std::shared_ptr<Converter::Converter> convert, RequestObject request) {
    auto web = AsWebRequest(request);
    if (!web) return;
    if (EnableDebug) {
        std::ostringstream id;
        id << std::this_thread::get_id();
        engine::Log::Info("WebRequestImpl.RxSendRequest on thread " + id.str());
    }
    // EnableDebug is handed over by value because the coroutine must not read this object after it
    // has started.
    Rx::MainThreadDispatcher::StartCoroutine(
        SendRxWebRequest(std::move(observer), std::move(convert), web, EnableDebug));
}

engine::Routine WebRequestImpl::SendRxWebRequest(std::shared_ptr<ResponseSink> observer,
                                                 std::shared_ptr<Converter::Converter> convert,
                                                 engine::WebRequest::Ptr request, bool debug) {
    // Address and body are copied before the send, so the failure records below carry the same
    // texts as the request record. The request pointer is a by-value parameter and thus lives in
    // the coroutine's frame across the await.
    const std::string url = request->Url();
    const std::string body = GetBodyString(*request);
    if (debug)
        engine::Log::Info("WebRequest " + PrivacyMask::MaskUrl(url) +
                          " body: " + PrivacyMask::MaskBody(body));
    ServerUtils::NetReq(url, body);
    co_await request->Send();

    // Only static helpers from here on: the transport may have been destroyed with its scene meanwhile.
    std::string error;
    // Only a connection error ends here. An answer with an HTTP error status, for example 500,
    // goes on and its body is converted like any other.
    if (RequestFailed(request, error)) {
        LogFailure(*request, "no answer (" + request->Error() + ")");
        ServerUtils::NetRespFailed(-1, error, url, body);
        observer->OnError(Rx::Error::Of(NoAnswer(error)));
        co_return;
    }
    std::string response = ResponseText(request);
    if (debug)
        engine::Log::Info("Response " + PrivacyMask::MaskUrl(url) + ": " +
                          PrivacyMask::MaskResponse(response));
    // An observer that wants raw text gets it unconverted, so no conversion failure can arise on
    // this path.
    if (observer->WantsText()) {
        observer->OnText(std::move(response));
        co_return;
    }
    // The handlers only note the failure, and the observer is told after the try block. An
    // exception thrown by the observer's own OnError or OnRead is therefore not caught here and
    // recorded as a bad answer.
    std::optional<Rx::Error> failure;
    try {
        // The converter writes straight into the observer's reader; OnRead later signals that this
        // went through without an exception.
        convert->FromBody(response, observer->Reader());
    } catch (const Converter::ConversionException& e) {
        LogFailure(*request, response.empty()
                                 ? "empty answer"
                                 : "unreadable answer of " + std::to_string(response.size()) + " bytes");
        ServerUtils::NetRespFailed(-1, e.what(), url, body);
        failure = Rx::Error::Of(std::runtime_error(e.what()));
    } catch (const ApiException& e) {
        // The server's own error code and message are recorded here, while the other failures use
        // -1. The general handler has to stay last, since handlers are tried in order.
        LogFailure(*request, "error code " + std::to_string(e.errorCode));
        ServerUtils::NetRespFailed(e.errorCode, e.msg, url, body);
        failure = Rx::Error::Current();
    } catch (const std::exception& e) {
        LogFailure(*request, "answer not taken");
        ServerUtils::NetRespFailed(-1, e.what(), url, body);
        failure = Rx::Error::Current();
    }
    if (failure) {
        observer->OnError(std::move(*failure));
        co_return;
    }
    observer->OnRead();
}

engine::Routine WebRequestImpl::SendRequest(engine::Component*, RequestObject request,
                                            std::shared_ptr<Utils::RoutineWithData> data) {
    auto web = AsWebRequest(request);
    if (!web) co_return;
    // The request is yielded whether it succeeded or failed; telling the two apart is left to the
    // caller.
    co_await SendWebRequest(web);
    data->Yield(web);
}

engine::Routine WebRequestImpl::SendWebRequest(engine::WebRequest::Ptr request) {
    co_await request->Send();
}

bool WebRequestImpl::IsRequestError(const std::any& result, std::string& error) {
    // A result that holds no web request counts as failed, with empty error text.
    return RequestFailed(AsWebRequest(result), error);
}

std::string WebRequestImpl::GetSuccessResponse(const std::any& result) {
    return ResponseText(AsWebRequest(result));
}

bool WebRequestImpl::RequestFailed(const engine::WebRequest::Ptr& web, std::string& error) {
    // The text is cleared first so that a caller reusing its string does not see an older error
    // after a success.
    error.clear();
    if (!web) return true;
    if (web->Result() == engine::WebRequestResult::ConnectionError) {
        error = web->Error();
        return true;
    }
    return false;
}

std::string WebRequestImpl::ResponseText(const engine::WebRequest::Ptr& web) {
    return web ? web->Text() : std::string();
}

}  // namespace game::Restwire::HttpImpl
