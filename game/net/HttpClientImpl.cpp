/*
 * Turns route descriptions into HTTP requests, sends them and passes each outcome to the
 * subscriber's sink. RxBuildRequest does most of the work: it installs the response handler, then
 * has ConfigureRESTfulApi fill in the headers, method and content. RxSendRequest only unwraps that
 * object and sends it, so the sink and converter that matter are the ones given at build time.
 * ResponseError holds the one rule for what counts as a failure, shared by the handler and
 * IsRequestError.
 */
#include "game/net/HttpClientImpl.h"

#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/net/PrivacyMask.h"

namespace game::Restwire::HttpImpl {

namespace {

// The pointer form of any_cast yields null instead of throwing, so an empty object or one of
// another type comes back as a null request, which callers must test for.
std::shared_ptr<Http::HttpRequest> AsHttpRequest(const std::any& object) {
    if (auto* request = std::any_cast<std::shared_ptr<Http::HttpRequest>>(&object)) return *request;
    return nullptr;
}

const char* MethodName(Methods::Method method) {
    switch (method) {
        case Methods::Method::Get:
            return "Get";
        case Methods::Method::Post:
            return "Post";
        case Methods::Method::Put:
            return "Put";
        case Methods::Method::Delete:
            return "Delete";
        case Methods::Method::Head:
            return "Head";
        case Methods::Method::Patch:
            return "Patch";
    }
    return "";
}

}  // namespace

void HttpClientImpl::ConfigureRESTfulApi(const RestMethodInfo& info, Http::HttpRequest& request) {
    for (const auto& [name, value] : info.Headers) request.SetHeader(name, value.value_or(""));
    for (const auto& [name, value] : info.HeaderParameterMap) request.SetHeader(name, value.value_or(""));
    request.method = Http::ParseMethod(MethodName(info.Method));
    // Only these methods take form or multipart content. With Get or Delete the field parameters
    // are left out, while the JSON body further down is set whatever the method.
    if (request.method == Http::HttpMethod::Post || request.method == Http::HttpMethod::Put ||
        request.method == Http::HttpMethod::Patch) {
        std::optional<Http::HttpContent> bytes;
        if (info.IsMultipart && info.Part) {
            if (auto data = info.Part->GetBinaryData())
                bytes = Http::HttpContent::ByteArray(*data, info.Part->Mimetype);
        }
        std::optional<Http::HttpContent> form;
        std::vector<std::pair<std::string, std::string>> fields;
        for (const auto& [name, value] : info.FieldParameterMap)
            fields.emplace_back(name, value.Text().value_or(""));
        if (!fields.empty()) form = Http::HttpContent::FormUrlEncoded(fields);
        // The part wins over the plain form, and the fields then travel inside the multipart.
        // Without binary data `bytes` stays empty and the fields go as a form.
        if (bytes) {
            Http::MultipartFormDataContent multipart;
            multipart.Add(*bytes, info.Part->Field, info.Part->FileName);
            for (const auto& [name, value] : fields) multipart.Add(value, name);
            request.content = multipart.Build();
        } else if (form) {
            request.content = *form;
        }
    }
    if (!info.bodyString.empty())
        request.content = Http::HttpContent::Text(info.bodyString, "application/json");
}

RequestObject HttpClientImpl::RxBuildRequest(std::shared_ptr<ResponseSink> observer,
                                             std::shared_ptr<Converter::Converter> convert,
                                             const RestMethodInfo& methodInfo, const std::string& url) {
    auto request = std::make_shared<Http::HttpRequest>(url);
    bool debug = EnableDebug;
    // The handler captures neither `this` nor `request`: it does not depend on the transport still
    // existing, and the request does not keep itself alive through its own callback.
    request->onResponse = [observer, convert, debug](const Http::HttpResponse& response) {
        std::string error;
        if (ResponseError(&response, error)) {
            observer->OnError(Rx::Error::Of(std::runtime_error(error)));
            return;
        }
        std::string body = response.body.value_or("");
        if (debug)
            engine::Log::Info(engine::Format::Compose("Raw Response:{0}", PrivacyMask::MaskResponse(body)));
        if (observer->WantsText()) {
            observer->OnText(std::move(body));
            return;
        }
        // The outcome is held until the try block has ended, so an exception thrown by the
        // subscriber inside OnRead is not caught here and reported as a conversion failure.
        std::optional<Rx::Error> failure;
        try {
            convert->FromBody(body, observer->Reader());
        } catch (const Converter::ConversionException& e) {
            failure = Rx::Error::Of(std::runtime_error(e.what()));
        } catch (...) {
            failure = Rx::Error::Current();
        }
        if (failure) {
            observer->OnError(std::move(*failure));
        } else {
            observer->OnRead();
        }
    };
    ConfigureRESTfulApi(methodInfo, *request);
    return request;
}

void HttpClientImpl::RxSendRequest(std::shared_ptr<ResponseSink>, std::shared_ptr<Converter::Converter>,
                                   RequestObject request) {
    auto http = AsHttpRequest(request);
    if (!http) return;
    if (EnableDebug) {
        std::ostringstream id;
        id << std::this_thread::get_id();
        engine::Log::Info("HttpClientImpl.RxSendRequest on thread " + id.str());
    }
    Http::HttpClient::Send(http);
}

void HttpClientImpl::Cancel(RequestObject request) {
    if (auto http = AsHttpRequest(request)) http->Abort();
}

RequestObject HttpClientImpl::BuildRequest(const RestMethodInfo&, const std::string&) {
    throw std::logic_error("HttpClientImpl: the callback form is not implemented");
}

engine::Routine HttpClientImpl::SendRequest(engine::Component*, RequestObject,
                                            std::shared_ptr<Utils::RoutineWithData>) {
    throw std::logic_error("HttpClientImpl: the callback form is not implemented");
}

bool HttpClientImpl::IsRequestError(const std::any& result, std::string& error) {
    return ResponseError(std::any_cast<Http::HttpResponse>(&result), error);
}

// The body is tested before the status. A 404 with a body gives "error code :404 message : " and
// the reason, while a 200 without a body is still a failure, told by errorMessage or, if that is
// empty, as "service error".
bool HttpClientImpl::ResponseError(const Http::HttpResponse* response, std::string& error) {
    error.clear();
    // Reached from IsRequestError when the result holds another type: a failure with empty text.
    if (!response) return true;
    if (response->body) {
        if (response->IsSuccessStatusCode()) return false;
        error = "error code :" + std::to_string(response->status) + " message : " + response->reasonPhrase +
                " url:" + response->address;
        return true;
    }
    if (!response->errorMessage.empty()) {
        error = response->errorMessage + " url:" + response->address;
    } else {
        error = "service error, url:" + response->address;
    }
    return true;
}

// Gives empty text for a missing body and for a result of another type alike, so IsRequestError
// has to be asked first to tell these from an empty answer.
std::string HttpClientImpl::GetSuccessResponse(const std::any& result) {
    const Http::HttpResponse* response = std::any_cast<Http::HttpResponse>(&result);
    return response && response->body ? *response->body : std::string();
}

}  // namespace game::Restwire::HttpImpl
