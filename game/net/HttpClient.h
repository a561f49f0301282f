#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"

// A small HTTP client package (requests with a header collection and a content, an asynchronous send
// with a response callback, abort), carried by the engine's web requests. Main thread only.
namespace game::Http {

enum class HttpMethod { Delete, Get, Patch, Post, Put };

// The method of that name ("Delete", "Get", "Patch", "Post", "Put"); any other name is an argument error.
HttpMethod ParseMethod(std::string_view name);
std::string MethodText(HttpMethod method);  // "DELETE", ...

// A request content: bytes with their media type.
struct HttpContent {
    std::string bytes;
    std::string mediaType;

    static HttpContent ByteArray(std::string bytes, std::string mediaType);
    static HttpContent FormUrlEncoded(const std::vector<std::pair<std::string, std::string>>& fields);
    static HttpContent Text(std::string text, std::string mediaType);  // UTF-8
};

// multipart/form-data built part by part.
class MultipartFormDataContent {
public:
    MultipartFormDataContent();
    void Add(const HttpContent& content, const std::string& name, const std::string& fileName);
    void Add(const std::string& text, const std::string& name);
    HttpContent Build() const;
    const std::string& Boundary() const { return boundary_; }

private:
    std::string boundary_;
    std::string body_;
};

struct HttpResponse {
    std::string address;
    int status = 0;  // 0 when no answer arrived
    std::string reasonPhrase;
    std::optional<std::string> body;  // none when no answer arrived
    std::string errorMessage;         // the package's error, when no answer arrived
    bool IsSuccessStatusCode() const { return status >= 200 && status <= 299; }
};

class HttpRequest {
public:
    explicit HttpRequest(std::string address) : address(std::move(address)) {}

    std::string address;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers;  // setting a name again replaces it
    std::optional<HttpContent> content;
    std::function<void(const HttpResponse&)> onResponse;

    void SetHeader(const std::string& name, const std::string& value);
    std::optional<std::string> Header(std::string_view name) const;
    void Abort();
    bool IsSent() const { return web_ != nullptr; }

private:
    friend class HttpClient;
    engine::WebRequest::Ptr web_;
    bool aborted_ = false;
};

class HttpClient {
public:
    // Sends the request; its response callback runs when the answer (or the failure) arrives.
    static void Send(const std::shared_ptr<HttpRequest>& request);
    static std::string ReasonPhrase(int status);
};

}  // namespace game::Http
