#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

enum class WebRequestResult {
    InProgress,       // not sent yet, or still running
    Success,          // an answer arrived (any status below 400)
    ConnectionError,  // no answer: refused, time-out, broken transfer, refused address or redirect, too large
    ProtocolError,    // an answer with status 400 or above (its body is still readable)
};

// One HTTP(S) request, or a local read of a "file://" address, sent once. Sending only starts the
// transfer; the frame loop's PollAll drives every running request (libcurl multi, no extra threads) and
// completes it, so a routine can `co_await request->Send()`. Main thread only.
//
// Safe defaults: TLS certificates and host names are verified; "http" is allowed only for loopback hosts;
// a redirect is followed only to the same host and port over https (or plain http when the request itself
// went to a loopback host over http), at most 5 times; connect time-out "net.connectTimeoutSeconds" (10),
// whole-request time-out "net.timeoutSeconds" (30) and a response cap "net.maxResponseBytes" (16 MiB)
// come from the configuration and can be changed per request before sending. While the platform reports no
// network reachability, requests other than file reads fail as the phone's would.
//
// Sent once: a request that changes state (every method but GET and HEAD, or any request marked with
// SetSendOnce) goes out on a fresh connection that no earlier request used, so the transport never sends
// it a second time when a reused connection turns out dead. A lost answer is a connection error.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Ptr = std::shared_ptr<WebRequest>;
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static Ptr Get(std::string url);
    // A raw upload of `body`; none sends an empty body. The content type defaults to
    // "application/octet-stream" when a body is given and no "Content-Type" header is set.
    static Ptr Post(std::string url, std::optional<std::string> body);
    // Form-encoded fields (application/x-www-form-urlencoded), in the order given.
    static Ptr PostForm(std::string url, const Fields& fields);
    static Ptr Put(std::string url, std::string body);
    static Ptr Delete(std::string url, std::optional<std::string> body = std::nullopt);
    static Ptr Head(std::string url);
    // Any method text (letters only, e.g. "PATCH"); throws std::invalid_argument otherwise. GET and HEAD
    // never upload a body.
    static Ptr Create(std::string method, std::string url, std::optional<std::string> body = std::nullopt);

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Method() const { return method_; }
    const std::string& Url() const { return url_; }
    // The bytes uploaded (for a form POST, the encoded form); none when nothing is uploaded.
    const std::optional<std::string>& UploadData() const { return upload_; }

    // Setting a name again replaces its value (names compare without case). Names must be HTTP tokens and
    // values must not hold line breaks: std::invalid_argument otherwise. Only before Send.
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const Headers& RequestHeaders() const { return requestHeaders_; }

    // Seconds; 0 or less means no limit. Only before Send.
    void SetTimeout(double seconds);
    void SetConnectTimeout(double seconds);
    void SetMaxResponseBytes(size_t bytes);
    double Timeout() const { return timeoutSeconds_; }
    double ConnectTimeout() const { return connectTimeoutSeconds_; }
    size_t MaxResponseBytes() const { return maxResponseBytes_; }

    // Whether the request changes state and so is sent at most once (see above). Only before Send.
    void SetSendOnce(bool once);
    bool SendOnce() const { return sendOnce_; }

    // Starts the request and returns it (to await). A second call throws std::logic_error.
    Ptr Send();
    // Stops a running request; it completes at once as a connection error "Request aborted".
    void Abort();

    bool IsSent() const { return sent_; }
    WebRequestResult Result() const { return result_; }
    long ResponseCode() const { return responseCode_; }  // 0 when no answer arrived
    const std::string& Error() const { return error_; }  // empty on success
    const std::string& Text() const { return body_; }    // the body as received
    std::span<const uint8_t> Bytes() const {
        return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
    }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const Headers& ResponseHeaders() const { return responseHeaders_; }
    const std::string& FinalUrl() const { return finalUrl_; }  // after redirects

    // Drives every running request and completes the finished ones (their callbacks run here).
    static void PollAll();
    static size_t ActiveCount();
    // Drives the running transfers until each has its answer or has failed, without completing any (they
    // complete at the next PollAll, as always); false when `timeoutSeconds` pass first. A program that
    // runs frames faster than real time waits here so that an answer takes the same frames on any machine.
    static bool WaitForTransfers(double timeoutSeconds);
    // Aborts every running request (shutdown).
    static void AbortAll();

private:
    struct Transfer;  // the transport's state of a running request
    struct Driver;    // the transport's shared state (multi handle, running requests)
    struct TransferDeleter {
        void operator()(Transfer* transfer) const;
    };

    WebRequest(std::string method, std::string url, std::optional<std::string> body);

    void StartLocalRead();
    void CompleteLocalRead();
    void StartNetwork();
    void AbortNetwork();
    static void PollNetwork();
    static size_t NetworkCount();
    static void AbortAllNetwork();
    void Finish(WebRequestResult result, long code, std::string error);
    void Fail(std::string error);  // completes at the next PollAll as a connection error
    static void RunDeferred();

    std::string method_;
    std::string url_;
    std::optional<std::string> upload_;
    Headers requestHeaders_;
    // Used when the configuration holds no (valid) value.
    static constexpr double kDefaultTimeoutSeconds = 30;
    static constexpr double kDefaultConnectTimeoutSeconds = 10;
    static constexpr size_t kDefaultMaxResponseBytes = 16u << 20;

    double timeoutSeconds_ = kDefaultTimeoutSeconds;
    double connectTimeoutSeconds_ = kDefaultConnectTimeoutSeconds;
    size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    bool sendOnce_ = false;
    // Fixed addresses of host names, as libcurl takes them ("host:port:address"), from the configuration's
    // "net.resolve" (a list, or one text of entries split by commas): a host named there is never looked up.
    std::vector<std::string> resolve_;

    bool sent_ = false;
    bool aborted_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
    Headers responseHeaders_;
    std::string finalUrl_;
    std::string deferredError_;
    std::unique_ptr<Transfer, TransferDeleter> transfer_;
};

}  // namespace engine
