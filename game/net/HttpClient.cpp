/*
 * Carries requests over engine web requests and builds their contents. Send passes method,
 * address, headers and content to a new engine request and keeps that in web_, which marks the
 * request as sent and gives Abort its target. On completion the engine's result is turned into an
 * HttpResponse and passed to onResponse. Headers and content must therefore be set before Send,
 * while onResponse is looked up only when the request completes.
 */
#include "game/net/HttpClient.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/net/Url.h"

namespace game::Http {

namespace {

// Ignores letter case, as HTTP header names require. The cast keeps negative char values out of
// tolower, where they are undefined.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// The match is exact, letter case included: "Get" is accepted, "GET" throws.
HttpMethod ParseMethod(std::string_view name) {
    if (name == "Delete") return HttpMethod::Delete;
    if (name == "Get") return HttpMethod::Get;
    if (name == "Patch") return HttpMethod::Patch;
    if (name == "Post") return HttpMethod::Post;
    if (name == "Put") return HttpMethod::Put;
    throw std::invalid_argument("Requested value '" + std::string(name) +
                                "' was not found. (Parameter 'value')");
}

std::string MethodText(HttpMethod method) {
    switch (method) {
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Patch:
            return "PATCH";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
    }
    return "GET";
}

HttpContent HttpContent::ByteArray(std::string bytes, std::string mediaType) {
    return {std::move(bytes), std::move(mediaType)};
}

HttpContent HttpContent::FormUrlEncoded(const std::vector<std::pair<std::string, std::string>>& fields) {
    return {engine::Url::EncodeForm(fields), "application/x-www-form-urlencoded"};
}

HttpContent HttpContent::Text(std::string text, std::string mediaType) {
    // "application/json" becomes "application/json; charset=utf-8"; the text's bytes are passed on
    // unconverted.
    return {std::move(text), std::move(mediaType) + "; charset=utf-8"};
}

MultipartFormDataContent::MultipartFormDataContent() {
    static const char* digits = "0123456789abcdef";
    boundary_ = "----towergame";
    uint64_t bits = engine::Random::Next();
    // Each of the 16 steps takes four bits, lowest first, so bits ending in hex 2f give "f" and
    // then "2".
    for (int i = 0; i < 16; ++i) boundary_.push_back(digits[(bits >> (i * 4)) & 15]);
}

void MultipartFormDataContent::Add(const HttpContent& content, const std::string& name,
                                   const std::string& fileName) {
    // A part opens with "--" and the boundary; the empty line after its headers separates them
    // from the bytes.
    body_ += "--" + boundary_ + "\r\n";
    body_ += "Content-Disposition: form-data; name=\"" + name + "\"; filename=\"" + fileName + "\"\r\n";
    body_ += "Content-Type: " + content.mediaType + "\r\n\r\n";
    body_ += content.bytes + "\r\n";
}

void MultipartFormDataContent::Add(const std::string& text, const std::string& name) {
    body_ += "--" + boundary_ + "\r\n";
    body_ += "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n";
    body_ += text + "\r\n";
}

// The closing line has "--" on both sides of the boundary. body_ itself is left open, so more
// parts can be added and Build called again.
HttpContent MultipartFormDataContent::Build() const {
    return {body_ + "--" + boundary_ + "--\r\n", "multipart/form-data; boundary=" + boundary_};
}

// The first match gets the new value but keeps its place and the spelling of its name: after
// "Accept", setting "accept" adds no second entry.
void HttpRequest::SetHeader(const std::string& name, const std::string& value) {
    for (auto& [n, v] : headers) {
        if (SameName(n, name)) {
            v = value;
            return;
        }
    }
    headers.emplace_back(name, value);
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return std::nullopt;
}

// Before Send there is no web_ yet, so the flag alone records the abort and Send acts on it.
void HttpRequest::Abort() {
    aborted_ = true;
    if (web_) web_->Abort();
}

void HttpClient::Send(const std::shared_ptr<HttpRequest>& request) {
    // One HttpRequest serves one send; a repeat needs a new object, as web_ is not cleared on
    // completion.
    if (request->web_) throw std::logic_error("HttpClient: the request was sent already");
    std::optional<std::string> body;
    if (request->content) body = request->content->bytes;
    auto web = engine::WebRequest::Create(MethodText(request->method), request->address, body);
    for (const auto& [name, value] : request->headers) web->SetRequestHeader(name, value);
    if (request->content) web->SetRequestHeader("Content-Type", request->content->mediaType);
    request->web_ = web;
    // The request stays alive until its answer is delivered (the callback list is emptied on completion).
    web->OnCompleted([req = request, web] {
        if (!req->onResponse) return;
        HttpResponse response;
        response.address = req->address;
        // An error status such as 404 still counts as an answer and keeps its status and body;
        // with no answer the status stays 0 and the body none.
        if (web->ResponseCode() > 0 && web->Result() != engine::WebRequestResult::ConnectionError) {
            response.status = static_cast<int>(web->ResponseCode());
            response.reasonPhrase = ReasonPhrase(response.status);
            response.body = web->Text();
        } else {
            response.errorMessage = web->Error();
        }
        req->onResponse(response);
    });
    // An abort made before Send is carried out now, after the completion callback has been
    // registered.
    if (request->aborted_) {
        web->Send();
        web->Abort();
        return;
    }
    web->Send();
}

std::string HttpClient::ReasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            // A code not listed above, such as 418, gets an empty phrase.
            return "";
    }
}

}  // namespace game::Http
