/*
 * Runs a web request from construction to completion, apart from the network transfer itself. The
 * factories build a request with limits taken from the configuration, the setters adjust it until
 * Send, and Send picks one of three paths: a queued failure, a queued local file read, or
 * StartNetwork. The first two share the Deferred list, which PollAll empties before it drives the
 * network, so Send itself completes nothing. Results are stored by Finish, which lets the first
 * result win and then calls Complete. Abort is the exception to the queue: it finishes a sent
 * request at once.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Config.h"
#include "engine/core/Network.h"
#include "engine/io/File.h"
#include "engine/net/Url.h"

namespace engine {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool IsTokenChar(unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Requests completed at the next PollAll without the network (file reads, refused addresses).
std::vector<WebRequest::Ptr>& Deferred() {
    // A function-local static is built on first use, so the list exists no matter which other
    // static object asks for it first.
    static std::vector<WebRequest::Ptr> list;
    return list;
}

std::optional<std::string> LocalPathOf(std::string_view url) {
    std::string_view rest = url.substr(7);  // after "file://"
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    while (rest.size() > 1 && rest[1] == '/') rest.remove_prefix(1);
    return std::string(rest);
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url, std::optional<std::string> body)
    : method_(std::move(method)), url_(std::move(url)), upload_(std::move(body)) {
    // std::all_of is true for an empty range, so the empty method needs its own test.
    if (method_.empty() ||
        !std::all_of(method_.begin(), method_.end(), [](unsigned char c) { return std::isalpha(c); }))
        throw std::invalid_argument("WebRequest: bad method \"" + method_ + "\"");
    timeoutSeconds_ = Config::GetDouble("net.timeoutSeconds", kDefaultTimeoutSeconds);
    connectTimeoutSeconds_ = Config::GetDouble("net.connectTimeoutSeconds", kDefaultConnectTimeoutSeconds);
    int64_t cap = Config::GetInt("net.maxResponseBytes", static_cast<int64_t>(kDefaultMaxResponseBytes));
    // A zero or negative configured cap falls back to the default. No limit can therefore be had
    // only through SetMaxResponseBytes(0), not from the configuration.
    maxResponseBytes_ = cap > 0 ? static_cast<size_t>(cap) : kDefaultMaxResponseBytes;
    sendOnce_ = method_ != "GET" && method_ != "HEAD";
    finalUrl_ = url_;
    if (const nlohmann::json* resolve = Config::Find("net.resolve")) {
        // Trims spaces and drops empty entries, so a text such as "x, ,y," yields just x and y.
        auto add = [this](std::string_view entry) {
            while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
            while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
            if (!entry.empty()) resolve_.emplace_back(entry);
        };
        if (resolve->is_array()) {
            for (const auto& entry : *resolve)
                if (entry.is_string()) add(entry.get<std::string>());
        } else if (resolve->is_string()) {
            std::string_view text = resolve->get_ref<const std::string&>();
            // Each pass adds the piece before the next comma and then cuts it off together with
            // the comma. The last piece has no comma after it and is added below the loop.
            for (size_t comma; (comma = text.find(',')) != std::string_view::npos;
                 text.remove_prefix(comma + 1))
                add(text.substr(0, comma));
            add(text);
        }
    }
}

WebRequest::~WebRequest() = default;

WebRequest::Ptr WebRequest::Get(std::string url) {
    return Create("GET", std::move(url));
}

WebRequest::Ptr WebRequest::Post(std::string url, std::optional<std::string> body) {
    return Create("POST", std::move(url), std::move(body));
}

WebRequest::Ptr WebRequest::PostForm(std::string url, const Fields& fields) {
    auto request = Create("POST", std::move(url), Url::EncodeForm(fields));
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

WebRequest::Ptr WebRequest::Put(std::string url, std::string body) {
    return Create("PUT", std::move(url), std::move(body));
}

WebRequest::Ptr WebRequest::Delete(std::string url, std::optional<std::string> body) {
    return Create("DELETE", std::move(url), std::move(body));
}

WebRequest::Ptr WebRequest::Head(std::string url) {
    return Create("HEAD", std::move(url));
}

WebRequest::Ptr WebRequest::Create(std::string method, std::string url, std::optional<std::string> body) {
    // The constructor is private, which std::make_shared could not call. The request must be owned
    // by a shared_ptr because Send, Abort and Fail use shared_from_this.
    return Ptr(new WebRequest(std::move(method), std::move(url), std::move(body)));
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (sent_) throw std::logic_error("WebRequest: headers cannot change after Send");
    if (name.empty() ||
        !std::all_of(name.begin(), name.end(), [](unsigned char c) { return IsTokenChar(c); }))
        throw std::invalid_argument("WebRequest: bad header name \"" + std::string(name) + "\"");
    // The explicit length 3 keeps the NUL in the searched set; without it the literal would end at
    // that character.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw std::invalid_argument("WebRequest: header " + std::string(name) + " holds a line break");
    // Replacing in place keeps one entry per name and its original position in the list.
    for (auto& [n, v] : requestHeaders_) {
        if (EqualsNoCase(n, name)) {
            v = std::string(value);
            return;
        }
    }
    requestHeaders_.emplace_back(std::string(name), std::string(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [n, v] : requestHeaders_) {
        if (EqualsNoCase(n, name)) return v;
    }
    return std::nullopt;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // When a name occurs more than once, the first value is returned.
    for (const auto& [n, v] : responseHeaders_) {
        if (EqualsNoCase(n, name)) return v;
    }
    return std::nullopt;
}

void WebRequest::SetTimeout(double seconds) {
    if (sent_) throw std::logic_error("WebRequest: the time-out cannot change after Send");
    timeoutSeconds_ = seconds;
}

void WebRequest::SetConnectTimeout(double seconds) {
    if (sent_) throw std::logic_error("WebRequest: the time-out cannot change after Send");
    connectTimeoutSeconds_ = seconds;
}

void WebRequest::SetSendOnce(bool once) {
    if (sent_) throw std::logic_error("WebRequest: SetSendOnce only before Send");
    sendOnce_ = once;
}

void WebRequest::SetMaxResponseBytes(size_t bytes) {
    if (sent_) throw std::logic_error("WebRequest: the response cap cannot change after Send");
    maxResponseBytes_ = bytes;
}

WebRequest::Ptr WebRequest::Send() {
    if (sent_) throw std::logic_error("WebRequest: " + url_ + " was already sent");
    sent_ = true;
    // Abort before Send merely sets this flag; the failure is queued here, so an awaiting caller
    // still gets a completion.
    if (aborted_) {
        Fail("Request aborted");
        return shared_from_this();
    }
    // Tested ahead of reachability so that local reads work without a network.
    if (StartsWithNoCase(url_, "file://")) {
        StartLocalRead();
        return shared_from_this();
    }
    auto parts = Url::Parse(url_);
    if (!parts || (parts->scheme != "https" && parts->scheme != "http")) {
        Fail("Unsupported URL: " + url_);
    } else if (parts->scheme == "http" && !Url::IsLoopbackHost(parts->host)) {
        Fail("Plain http is allowed only for loopback hosts: " + url_);
    } else if (Network::Reachability() == NetworkReachability::NotReachable) {
        Fail("Cannot resolve destination host");
    } else {
        StartNetwork();
    }
    return shared_from_this();
}

void WebRequest::Abort() {
    if (IsDone()) return;
    auto self = shared_from_this();  // the running list may hold the last reference
    aborted_ = true;
    // Nothing is running or queued yet, so there is nothing to finish; Send looks at aborted_
    // later.
    if (!sent_) return;
    if (transfer_) {
        AbortNetwork();
    } else {
        // A sent request without a transfer is waiting in the deferred list. It is taken out so
        // that it is no longer counted as active.
        auto& list = Deferred();
        list.erase(std::remove(list.begin(), list.end(), shared_from_this()), list.end());
    }
    Finish(WebRequestResult::ConnectionError, 0, "Request aborted");
}

void WebRequest::Fail(std::string error) {
    // The text must not be empty: RunDeferred takes an empty deferredError_ to mean a local read.
    deferredError_ = error.empty() ? std::string("Request failed") : std::move(error);
    Deferred().push_back(shared_from_this());
}

void WebRequest::StartLocalRead() {
    if (method_ != "GET" && method_ != "HEAD") {
        Fail("Only GET and HEAD can read a file:// address");
        return;
    }
    // Checked here so that CompleteLocalRead can dereference the path without testing it again.
    if (!LocalPathOf(url_)) {
        Fail("Unsupported URL: " + url_);
        return;
    }
    Deferred().push_back(shared_from_this());
}

void WebRequest::CompleteLocalRead() {
    std::filesystem::path path(*LocalPathOf(url_));
    std::error_code ec;
    // The error_code overloads report trouble through ec or a false result instead of throwing out
    // of the poll loop.
    if (!std::filesystem::is_regular_file(path, ec)) {
        // The game writes file addresses unescaped; an escaped one is tried decoded.
        std::filesystem::path decoded(Url::Decode(path.string()));
        if (decoded != path && std::filesystem::is_regular_file(decoded, ec)) {
            path = decoded;
        } else {
            Finish(WebRequestResult::ConnectionError, 0, "Cannot read file: " + path.string());
            return;
        }
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Finish(WebRequestResult::ConnectionError, 0, "Cannot read file: " + path.string());
        return;
    }
    // Compared before the file is loaded, so an oversized file costs no memory. A cap of 0 means
    // no limit, and HEAD obeys the cap too.
    if (maxResponseBytes_ > 0 && size > maxResponseBytes_) {
        Finish(WebRequestResult::ConnectionError, 0,
               "Response larger than " + std::to_string(maxResponseBytes_) + " bytes");
        return;
    }
    // HEAD skips the read and leaves the body empty, yet still reports the file's size as
    // Content-Length.
    if (method_ == "GET") {
        auto text = File::ReadText(path);
        if (!text) {
            Finish(WebRequestResult::ConnectionError, 0, "Cannot read file: " + path.string());
            return;
        }
        body_ = std::move(*text);
    }
    responseHeaders_ = {{"Content-Length", std::to_string(size)}};
    Finish(WebRequestResult::Success, 200, {});
}

void WebRequest::Finish(WebRequestResult result, long code, std::string error) {
    // A request can be finished from several places; later results are dropped here so that
    // Complete runs once.
    if (IsDone()) return;
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
    // Comes last, so that whatever it wakes reads the final result, code and error.
    Complete();
}

void WebRequest::PollAll() {
    RunDeferred();
    PollNetwork();
}

size_t WebRequest::ActiveCount() {
    return Deferred().size() + NetworkCount();
}

void WebRequest::AbortAll() {
    // Iterates over a copy because Abort erases from the deferred list. The copy also keeps the
    // requests alive meanwhile.
    auto batch = Deferred();
    for (auto& request : batch) request->Abort();
    AbortAllNetwork();
}

void WebRequest::RunDeferred() {
    auto& list = Deferred();
    if (list.empty()) return;
    // Takes the whole batch out first: a callback may send a new request that is refused or reads
    // a file, and that one lands in the emptied list and waits for the next PollAll.
    auto batch = std::move(list);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    list.clear();
    for (auto& request : batch) {
        // A callback earlier in this batch may have aborted this request, which finished it
        // already.
        if (request->IsDone()) continue;
        if (!request->deferredError_.empty()) {
            request->Finish(WebRequestResult::ConnectionError, 0, request->deferredError_);
        } else {
            request->CompleteLocalRead();
        }
    }
}

}  // namespace engine
