// The network transport of WebRequest over libcurl's multi interface, driven by PollAll on the main thread.

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <unordered_map>

#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace {

// Redirects followed for one request; the sixth ends it with an error.
constexpr int kMaxRedirects = 5;

using SteadyClock = std::chrono::steady_clock;

// Other 3xx codes, such as 304, are not followed and finish as an ordinary response.
bool IsRedirect(long code) {
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

// Groups libcurl's codes under a few messages; a code not listed gets libcurl's own text. Done
// appends the detail from the error buffer.
std::string FriendlyError(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to destination host";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot resolve destination host";
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return "Unable to complete SSL connection";
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return "Connection closed by the server";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return "Unsupported URL";
        default:
            return curl_easy_strerror(code);
    }
}

}  // namespace

// What one request needs while it is on the network, kept across its redirects. The same easy
// handle serves each hop, and Configure sets it up afresh every time.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    // libcurl keeps only a pointer to this list and to `resolve`, so both must outlive the hop
    // that uses them.
    curl_slist* headers = nullptr;
    curl_slist* resolve = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Address of the current hop; a redirect replaces it, and may replace `method` too.
    std::string url;
    std::string method;
    bool withBody = true;  // dropped when a redirect turns the request into a GET
    int redirects = 0;
    // Set by OnBody when it stops the transfer itself, so Done can tell this from a real write
    // error.
    bool tooLarge = false;
    // Parts of the first URL. Redirects do not update it, so each hop is compared with where the
    // request began.
    UrlParts origin;
    // Start of the whole request, not of the hop: redirects share one time budget.
    SteadyClock::time_point started = SteadyClock::now();

    // The easy handle must already be out of the multi handle when this runs; Done, AbortNetwork
    // and the Driver's destructor remove it first.
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (resolve) curl_slist_free_all(resolve);
        if (easy) curl_easy_cleanup(easy);
    }
};

// The one multi handle and the requests in flight on it. Add puts a request in, Done takes it out
// when its transfer ends, and AbortNetwork takes it out early.
struct WebRequest::Driver {
    CURLM* multi = nullptr;
    // The shared pointers keep each request alive while libcurl holds raw pointers to it for the
    // callbacks.
    std::unordered_map<CURL*, WebRequest::Ptr> running;

    Driver() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    // Requests still running here are dropped without a call to Finish.
    ~Driver() {
        // Requests still held elsewhere keep no handle into the multi handle freed here.
        for (auto& [easy, request] : running) {
            curl_multi_remove_handle(multi, easy);
            request->transfer_.reset();
        }
        running.clear();
        curl_multi_cleanup(multi);
    }

    static Driver& Get() {
        static Driver driver;
        return driver;
    }

    // Receives the body in chunks. A cap of 0 means no limit; with a cap of 1000 and 900 bytes
    // stored, a chunk of 200 is refused whole.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        size_t n = size * count;
        size_t cap = request->maxResponseBytes_;
        if (cap > 0 && request->body_.size() + n > cap) {
            request->transfer_->tooLarge = true;
            return 0;  // aborts the transfer
        }
        request->body_.append(data, n);
        return n;
    }

    // libcurl passes one full header line a call. Repeated names are kept as separate entries in
    // order of arrival, and the blank line that ends the headers has no colon and is skipped.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        size_t n = size * count;
        std::string_view line(data, n);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            request->responseHeaders_.clear();  // a new response (after an interim one)
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            request->responseHeaders_.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        // Returning anything but the full count would make libcurl abort the transfer.
        return n;
    }

    // Sets every option of the next hop; false when the time is already used up.
    static bool Configure(WebRequest& request) {
        Transfer& t = *request.transfer_;
        CURL* easy = t.easy;
        // Clears the options of the previous hop, so a POST turned into a GET carries nothing
        // over. Open connections are kept, but each option has to be set again below.
        curl_easy_reset(easy);
        // libcurl may leave the buffer untouched on failure, and Done adds whatever it finds there
        // to the message.
        std::memset(t.errorBuffer, 0, sizeof t.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Done follows redirects itself so that it can check the target first.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "towergame");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Driver::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Driver::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
        if (Url::IsLoopbackHost(t.origin.host)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // Built on the first hop only. The reset drops the option but not the list, so later hops
        // pass the same one again.
        if (!t.resolve)
            for (const std::string& entry : request.resolve_)
                t.resolve = curl_slist_append(t.resolve, entry.c_str());
        if (t.resolve) curl_easy_setopt(easy, CURLOPT_RESOLVE, t.resolve);
        // libcurl sends a request again by itself when a reused connection dies before any answer; on a
        // connection of its own a request that changes state is sent once.
        if (request.sendOnce_) {
            curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        }
        // Refuses a response early when its announced length is over the cap; OnBody catches the
        // ones that announce none.
        if (request.maxResponseBytes_ > 0)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(request.maxResponseBytes_));
        // At least 1 ms, because libcurl takes 0 as a request for its default connect timeout.
        if (request.connectTimeoutSeconds_ > 0)
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                             static_cast<long>(std::max(1.0, request.connectTimeoutSeconds_ * 1000)));
        // Only the time left is given to this hop: with a limit of 10 s and 4 s used, it gets 6000
        // ms. The floor of 1 ms matters because 0 would mean no limit.
        if (request.timeoutSeconds_ > 0) {
            double used = std::chrono::duration<double>(SteadyClock::now() - t.started).count();
            double left = request.timeoutSeconds_ - used;
            if (left <= 0) return false;
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, left * 1000)));
        }

        const bool hasUpload = t.withBody && request.upload_.has_value();
        if (t.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (t.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            if (t.method == "POST") {
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
            } else {
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
            }
            // A POST without upload still sets an empty body, since libcurl would otherwise ask
            // its read callback for data. Other methods without upload send none.
            if (hasUpload || t.method == "POST") {
                const std::string& data = hasUpload ? *request.upload_ : EmptyBody();
                // The explicit size lets the body hold zero bytes. libcurl does not copy the data,
                // so upload_ must stay unchanged until the transfer ends.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data.c_str());
            }
        }

        // The list is rebuilt for each hop because the content type depends on the method and
        // body. The reset above has already made libcurl forget the old one.
        if (t.headers) curl_slist_free_all(t.headers);
        t.headers = nullptr;
        bool hasContentType = false;
        bool hasExpect = false;
        for (const auto& [name, value] : request.requestHeaders_) {
            // libcurl reads "Name;" as a header with an empty value, while "Name:" would remove
            // the header.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headers = curl_slist_append(t.headers, line.c_str());
            if (EqualsAscii(name, "Content-Type")) hasContentType = true;
            if (EqualsAscii(name, "Expect")) hasExpect = true;
        }
        // Stops libcurl from adding "Expect: 100-continue" to larger bodies and waiting for the
        // server's reply to it.
        if (!hasExpect) t.headers = curl_slist_append(t.headers, "Expect:");
        // A type set by the caller wins. Without an upload, the bare "Content-Type:" removes the
        // header libcurl would add to a POST.
        if (!hasContentType && t.method != "GET" && t.method != "HEAD") {
            // libcurl would label every body as a form; a raw body is plain bytes.
            t.headers = curl_slist_append(
                t.headers, hasUpload ? "Content-Type: application/octet-stream" : "Content-Type:");
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
        return true;
    }

    // Static because libcurl keeps the pointer to the body after Configure returns.
    static const std::string& EmptyBody() {
        static const std::string empty;
        return empty;
    }

    // Header names ignore case; folding only A to Z keeps the locale out of it.
    static bool EqualsAscii(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
            char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
            if (x != y) return false;
        }
        return true;
    }

    // Starts (or restarts, for a redirect) the transfer in the multi handle.
    static bool Add(const WebRequest::Ptr& request) {
        Driver& d = Get();
        if (!Configure(*request)) return false;
        CURL* easy = request->transfer_->easy;
        if (curl_multi_add_handle(d.multi, easy) != CURLM_OK) return false;
        // Recorded only once the multi handle has accepted it, so `running` holds no request that
        // libcurl does not know.
        d.running[easy] = request;
        return true;
    }

    // Ends one hop: a failure or a final answer goes to Finish, an accepted redirect goes back
    // through Add. Before each Finish the transfer is released, so `t` must not be used after that
    // and the error text is built first.
    static void Done(CURL* easy, CURLcode code) {
        Driver& d = Get();
        auto it = d.running.find(easy);
        if (it == d.running.end()) return;
        // The map may have held the last reference; this copy keeps the request alive to the end
        // of the function.
        WebRequest::Ptr request = it->second;
        d.running.erase(it);
        // The handle has to leave the multi handle before it can be added again or freed.
        curl_multi_remove_handle(d.multi, easy);
        Transfer& t = *request->transfer_;

        // Stays 0 when no response arrived.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            std::string error;
            if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                error = "Response larger than " + std::to_string(request->maxResponseBytes_) + " bytes";
            } else {
                error = FriendlyError(code);
                if (t.errorBuffer[0]) error += std::string(" (") + t.errorBuffer + ")";
            }
            request->transfer_.reset();
            request->Finish(WebRequestResult::ConnectionError, status, std::move(error));
            return;
        }

        char* location = nullptr;
        // libcurl has already made the address absolute, so a relative Location can be parsed too.
        // It owns the string, hence the copy into `target`. A redirect code without a location is
        // treated as a final answer.
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        if (IsRedirect(status) && location) {
            std::string target(location);
            auto parts = Url::Parse(target);
            bool sameHost = parts && parts->host == t.origin.host && parts->port == t.origin.port;
            bool safeScheme =
                parts && (parts->scheme == "https" || (parts->scheme == "http" && t.origin.scheme == "http"));
            std::string error;
            if (!sameHost || !safeScheme) {
                error = "Redirect to " + target + " refused";
            } else if (t.redirects >= kMaxRedirects) {
                error = "Too many redirects";
            }
            if (error.empty()) {
                ++t.redirects;
                t.url = target;
                // A 303 turns everything but HEAD into a GET, a 301 or 302 only a POST. So a PUT
                // answered with 302 is sent again as a PUT with its body, and 307 and 308 change
                // nothing.
                if ((status == 303 && t.method != "HEAD") ||
                    ((status == 301 || status == 302) && t.method == "POST")) {
                    t.method = "GET";
                    t.withBody = false;
                }
                request->finalUrl_ = target;
                // The redirect's own body and headers are dropped so they do not mix with the next
                // answer or count towards the cap.
                request->body_.clear();
                request->responseHeaders_.clear();
                // The request is in `running` again and goes on with the next poll; Finish waits
                // for a later Done.
                if (Add(request)) return;
                error = "Request timeout";
            }
            request->transfer_.reset();
            request->Finish(WebRequestResult::ConnectionError, status, std::move(error));
            return;
        }

        request->transfer_.reset();
        // An HTTP error still counts as an answer: 404 gives ProtocolError with the body kept, 204
        // gives Success.
        request->Finish(status >= 400 ? WebRequestResult::ProtocolError : WebRequestResult::Success, status,
                        {});
    }
};

// Transfer is only declared in the class, so it has to be deleted here, where its definition is
// visible.
void WebRequest::TransferDeleter::operator()(Transfer* transfer) const {
    delete transfer;
}

// Needs a url_ that Url::Parse accepts, because the result is used unchecked, and a request owned
// by a shared pointer. On failure the transfer is released before Fail is called.
void WebRequest::StartNetwork() {
    auto parts = Url::Parse(url_);
    transfer_.reset(new Transfer());
    transfer_->origin = *parts;
    transfer_->url = url_;
    transfer_->method = method_;
    transfer_->easy = curl_easy_init();
    if (!transfer_->easy || !Driver::Add(shared_from_this())) {
        transfer_.reset();
        Fail("Cannot start the request");
    }
}

// Needs a live transfer_. It only detaches the request from the network and does not call Finish.
void WebRequest::AbortNetwork() {
    Driver& d = Driver::Get();
    CURL* easy = transfer_->easy;
    curl_multi_remove_handle(d.multi, easy);
    // Erasing the map entry could drop the last reference, and transfer_ is still used after it.
    auto self = shared_from_this();
    d.running.erase(easy);
    transfer_.reset();
}

// Does whatever network work is ready without waiting, then completes the transfers that have
// ended.
void WebRequest::PollNetwork() {
    Driver& d = Driver::Get();
    if (d.running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(d.multi, &stillRunning);
    // One message at a time: completing a request may remove or add handles (their messages go with them).
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(d.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out first: the message is no longer valid once Done removes the handle.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        Driver::Done(easy, code);
    }
}

// Drives the transfers but completes none: their messages stay queued for the next PollNetwork, so
// `running` does not shrink here. True means libcurl has nothing active; false means the time ran
// out.
bool WebRequest::WaitForTransfers(double timeoutSeconds) {
    Driver& d = Driver::Get();
    auto deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    while (!d.running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(d.multi, &stillRunning);
        if (stillRunning == 0) return true;
        if (SteadyClock::now() >= deadline) return false;
        // Sleeps until there is network activity, for at most 10 ms, so the deadline is checked
        // often.
        curl_multi_poll(d.multi, nullptr, 0, 10, nullptr);
    }
    return true;
}

// Also counts transfers that have ended but that PollNetwork has not completed yet.
size_t WebRequest::NetworkCount() {
    return Driver::Get().running.size();
}

void WebRequest::AbortAllNetwork() {
    // Works on a copy, because AbortNetwork erases from `running` and would upset a loop over the
    // map itself.
    std::vector<Ptr> running;
    for (auto& [easy, request] : Driver::Get().running) running.push_back(request);
    for (auto& request : running) request->Abort();
}

}  // namespace engine
