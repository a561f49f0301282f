/*
 * Drives WebRequest end to end against HTTP servers on this machine and checks both sides of the
 * exchange. A typical test queues an answer for a path, sends through SendAndWait, which polls
 * until the request is done, then compares the request's result with what the server recorded. The
 * fixture's tests share one GameServer, whose queued answers and request log are cleared before
 * each test. A hand-written keep-alive server counts arrivals per path, to tell a request sent
 * once from one sent again. Configuration and reachability outlive a single test, so whatever
 * changes them has to put them back.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Config.h"
#include "engine/core/Network.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "sim/server/GameServer.h"
#include "tests/net_engine/NetPump.h"

using engine::WebRequest;
using engine::WebRequestResult;
using nettest::SendAndWait;
using sim::server::Answer;

namespace {

// Registered as an account in SetUpTestSuite and sent back as the auth_token cookie, so both
// places must use the same value.
const char* kToken = "net-test-token";

class WebRequestTest : public ::testing::Test {
protected:
    // Starts one server for the whole suite; the tests share its address and account, while SetUp
    // resets what differs between them.
    static void SetUpTestSuite() {
        server_ = new sim::server::GameServer();
        server_->AddAccount(kToken);
        server_->Start();
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    // Without this an answer left unused by one test could be served to the next, and LastRequest
    // could report an earlier test's request.
    void SetUp() override {
        server_->ClearScript();
        server_->ClearRequests();
    }
    // Runs even when an ASSERT leaves a test early, so the offline state set in the policy test
    // can't leak into later ones.
    void TearDown() override {
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    static std::string Url(const std::string& path) { return server_->BaseUrl() + path; }
    // Owned by the suite: valid from SetUpTestSuite until TearDownTestSuite deletes it.
    static sim::server::GameServer* server_;
};

sim::server::GameServer* WebRequestTest::server_ = nullptr;

TEST_F(WebRequestTest, GetRoundTrip) {
    // The answer must be queued before the request is sent. Data wraps its argument: the body read
    // below has error_code 0 and the given object under "data".
    server_->ScriptNext("/echo/get", Answer::Data({{"hello", "世界"}}));
    auto request = SendAndWait(WebRequest::Get(Url("/echo/get?a=1&b=x%20y")));
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_TRUE(request->Error().empty());
    auto body = nlohmann::json::parse(request->Text());
    EXPECT_EQ(body["error_code"], 0);
    EXPECT_EQ(body["data"]["hello"], "世界");
    // Both sizes count bytes, not characters: 世界 is two characters but six bytes in UTF-8.
    EXPECT_EQ(request->Bytes().size(), request->Text().size());
    // An absent header becomes an empty string, in which find returns npos, so the check fails
    // instead of reading an empty optional.
    EXPECT_NE(request->GetResponseHeader("content-type").value_or("").find("application/json"),
              std::string::npos);

    auto seen = server_->LastRequest("/echo/get");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "GET");
    // The query must arrive as written: %20 is neither decoded nor escaped a second time.
    EXPECT_EQ(seen->query, "a=1&b=x%20y");
}

// No answer is queued here, so the reply, version 4 included, comes from the server's own handling
// of this route.
TEST_F(WebRequestTest, PostJsonToARouteWithTheCookie) {
    nlohmann::json req = {
        {"source", {{"app_name", "com.example.tower"}, {"version", "123"}}}, {"key", "policy"}, {"group", 1}};
    auto request = WebRequest::Post(Url("/zuv/common/v1/config"), req.dump());
    request->SetRequestHeader("Cookie", "auth_token=wrong");
    request->SetRequestHeader("cookie", std::string("auth_token=") + kToken);  // replaces, whatever the case
    SendAndWait(request);
    ASSERT_EQ(request->Result(), WebRequestResult::Success);
    auto body = nlohmann::json::parse(request->Text());
    EXPECT_EQ(body["error_code"], 0);
    EXPECT_EQ(body["data"]["version"], 4);

    auto seen = server_->LastRequest("/zuv/common/v1/config");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    // Compared as parsed JSON, so key order and spacing don't matter here; the UploadData check
    // below compares the exact text.
    EXPECT_EQ(nlohmann::json::parse(seen->body), req);
    EXPECT_EQ(seen->Cookie("auth_token"), kToken);
    EXPECT_EQ(request->UploadData(), req.dump());
}

TEST_F(WebRequestTest, FormPostEncodesFieldsInOrder) {
    server_->ScriptNext("/form", Answer::Data(nullptr));
    // The values hold characters that mean something in a form body: an unescaped & would end the
    // value early, and a bare + would read back as a space.
    WebRequest::Fields fields = {{"award_type", "1"}, {"name", "张 三&"}, {"id_card", "a=b+c"}};
    auto request = SendAndWait(WebRequest::PostForm(Url("/form"), fields));
    ASSERT_EQ(request->Result(), WebRequestResult::Success);
    auto seen = server_->LastRequest("/form");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->FormFields(), fields);
    EXPECT_EQ(seen->Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(*request->UploadData(), seen->body);
}

TEST_F(WebRequestTest, EveryMethodArrivesAsItself) {
    struct Case {
        WebRequest::Ptr request;
        std::string method;
        std::string body;
    };
    // Building a request doesn't send it, so all six can be prepared up front and sent one at a
    // time in the loop.
    std::vector<Case> cases = {
        {WebRequest::Post(Url("/m"), std::nullopt), "POST", ""},
        {WebRequest::Put(Url("/m"), "put-body"), "PUT", "put-body"},
        {WebRequest::Delete(Url("/m"), std::string("del-body")), "DELETE", "del-body"},
        {WebRequest::Delete(Url("/m")), "DELETE", ""},
        {WebRequest::Head(Url("/m")), "HEAD", ""},
        {WebRequest::Create("PATCH", Url("/m"), std::string("{}")), "PATCH", "{}"},
    };
    for (auto& c : cases) {
        // All cases use one path, so each queues its own answer and reads LastRequest before the
        // next case is sent.
        server_->ScriptNext("/m", Answer::Data(1));
        SendAndWait(c.request);
        EXPECT_EQ(c.request->Result(), WebRequestResult::Success) << c.method << ": " << c.request->Error();
        auto seen = server_->LastRequest("/m");
        ASSERT_TRUE(seen) << c.method;
        EXPECT_EQ(seen->method, c.method);
        EXPECT_EQ(seen->body, c.body) << c.method;
        // HTTP gives a HEAD answer no body, so the text stays empty although data was queued.
        if (c.method == "HEAD") {
            EXPECT_TRUE(c.request->Text().empty());
        }
    }
    // A POST without a body still says so, and is not labelled as a form.
    server_->ScriptNext("/m", Answer::Data(1));
    SendAndWait(WebRequest::Post(Url("/m"), std::nullopt));
    auto seen = server_->LastRequest("/m");
    EXPECT_EQ(seen->Header("Content-Length"), "0");
    EXPECT_FALSE(seen->Header("Content-Type"));
}

// An answer with an error status is a ProtocolError whose code and body stay readable, unlike a
// ConnectionError.
TEST_F(WebRequestTest, StatusErrorsKeepTheirBody) {
    server_->ScriptNext("/broken", Answer::Raw(500, "<html>oops</html>", {{"Content-Type", "text/html"}}));
    auto request = SendAndWait(WebRequest::Get(Url("/broken")));
    EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request->ResponseCode(), 500);
    EXPECT_EQ(request->Text(), "<html>oops</html>");
}

TEST_F(WebRequestTest, TimeOutWithAShortConfiguredLimit) {
    // Set before the request is made. The limit of 0.3 s lies far below the 5 s delay, so
    // finishing in under 3 s shows that the limit ended the request, not the answer.
    engine::Config::Set("net.timeoutSeconds", 0.3);
    server_->ScriptNext("/slow", Answer::Data(1).Delay(5));
    auto started = std::chrono::steady_clock::now();
    auto request = SendAndWait(WebRequest::Get(Url("/slow")));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Put back at once because later requests read the same setting; the last check shows a new
    // request picking up 30 again.
    engine::Config::Set("net.timeoutSeconds", 30);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    // rfind with position 0 can match only at the very start, which makes this a prefix test; text
    // after the prefix is free to vary.
    EXPECT_EQ(request->Error().rfind("Request timeout", 0), 0u) << request->Error();
    EXPECT_LT(took, 3.0);
    EXPECT_DOUBLE_EQ(WebRequest::Get(Url("/x"))->Timeout(), 30);
}

TEST_F(WebRequestTest, ConnectionRefusedAndClosed) {
    // Starting and stopping a second server yields a port number on which it no longer listens.
    sim::server::GameServer other;
    int port = other.Start();
    other.Stop();
    auto refused = SendAndWait(WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x"));
    EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(refused->Error().rfind("Cannot connect to destination host", 0), 0u) << refused->Error();
    EXPECT_EQ(refused->ResponseCode(), 0);

    // Here the connection is made and then closed without an answer, so the error text differs
    // from a refusal and is only required to be non-empty.
    server_->ScriptNext("/close", Answer::Close());
    auto closed = SendAndWait(WebRequest::Get(Url("/close")));
    EXPECT_EQ(closed->Result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(closed->Error().empty());
}

// A host named in "net.resolve" goes to its given address without a lookup: here a closed port of this
// machine, so the request fails to connect where a lookup of the made-up name could not have answered.
TEST_F(WebRequestTest, HostsOfTheConfigurationAreNotLookedUp) {
    sim::server::GameServer other;
    const std::string port = std::to_string(other.Start());
    other.Stop();
    // An entry reads host:port:address, and the port has to match the one in the URL requested
    // below.
    const std::string entry = "pictures.invalid:" + port + ":127.0.0.1";
    // The setting may be one string, a comma-separated string or an array. In the last two the
    // needed entry comes second, so reading just the first would fail the test.
    for (const nlohmann::json& resolve :
         {nlohmann::json(entry), nlohmann::json("other.invalid:1:127.0.0.1, " + entry),
          nlohmann::json::array({"other.invalid:1:127.0.0.1", entry})}) {
        SCOPED_TRACE(resolve.dump());
        engine::Config::Set("net.resolve", resolve);
        // Uses https because plain http to a host that isn't loopback is refused before any
        // connection is tried.
        auto request = SendAndWait(WebRequest::Get("https://pictures.invalid:" + port + "/a.png"));
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->Error().rfind("Cannot connect to destination host", 0), 0u) << request->Error();
    }
    // Clears the entries so that they don't steer requests made by later tests.
    engine::Config::Set("net.resolve", nullptr);
}

// An HTTP/1.1 server that keeps its connections open: "/ok" is answered, any other path is read whole and
// its connection closed without an answer (the server took the request, the answer was lost).
class KeepAliveServer {
public:
    KeepAliveServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which lets bind pick a free one; getsockname then reads it back for
        // port_.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started in the body, once the socket listens and all members exist. In the initialiser
        // list the thread could touch connections_, mutex_ or seen_ before they were constructed,
        // as they are declared after it.
        acceptor_ = std::thread([this] { Accept(); });
    }
    // The order matters: the acceptor is joined first because it appends to connections_, and only
    // then can the vector be walked without a race. The listener is closed last, when nothing
    // polls it any more.
    ~KeepAliveServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Returns 0 for a path that never arrived; operator[] inserts that entry, so the method can't
    // be const. The lock is needed because connection threads write the map.
    int Seen(const std::string& path) {
        std::lock_guard lock(mutex_);
        return seen_[path];
    }

private:
    void Accept() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // A timeout (0) and an error (-1) both lead back to the stop_ check, so an idle
            // acceptor notices the end within about 20 ms.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            // A thread per connection keeps accepting while earlier connections stay open; a
            // re-sent request arrives on a new one.
            if (fd >= 0) connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }
    // Collects bytes in `in` until a whole request is there, handles it, and loops for the next on
    // the same connection. A request may arrive in several pieces, so each pass either reads more
    // or consumes one request.
    void Serve(int fd) {
        std::string in;
        char buffer[4096];
        while (!stop_) {
            size_t end = in.find("\r\n\r\n");
            if (end == std::string::npos) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0) continue;
                ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                // Zero means the client closed the connection and a negative value is an error;
                // both end this thread's work.
                if (n <= 0) break;
                in.append(buffer, static_cast<size_t>(n));
                continue;
            }
            size_t length = 0;
            // The match must lie before the blank line, so the same text inside a body is ignored.
            // The 16 is the length of "Content-Length: ", and stoul stops at the carriage return.
            // Without the header the length stays 0.
            if (size_t at = in.find("Content-Length: "); at != std::string::npos && at < end)
                length = std::stoul(in.substr(at + 16));
            // The 4 is the blank-line terminator. With headers ending at 100 and the body "{}",
            // 100 + 4 + 2 = 106 bytes must be present before the request counts.
            if (in.size() < end + 4 + length) {
                ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                in.append(buffer, static_cast<size_t>(n));
                continue;
            }
            // Takes what lies between the first two spaces: "GET /ok HTTP/1.1" gives "/ok".
            std::string line = in.substr(0, in.find("\r\n"));
            std::string path = line.substr(line.find(' ') + 1);
            path = path.substr(0, path.find(' '));
            // Removes just this request, keeping any bytes of the next one that were already read.
            in.erase(0, end + 4 + length);
            {
                // Counted before the answer or the close, so once the client sees its request end,
                // Seen already includes it.
                std::lock_guard lock(mutex_);
                ++seen_[path];
            }
            if (path != "/ok") break;
            // Content-Length tells the client where the answer ends, since the connection stays
            // open and its closing can't mark that.
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it while the acceptor and connection threads read it.
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    // Appended to by the acceptor thread alone, hence unlocked; the destructor reads it after
    // joining that thread.
    std::vector<std::thread> connections_;
    std::mutex mutex_;
    std::map<std::string, int> seen_;
};

// libcurl sends a request again when a reused connection dies before any answer; a request that changes
// state must reach the server once, its lost answer a connection error.
TEST(WebRequestSendOnce, ARequestThatChangesStateIsNeverSentTwice) {
    KeepAliveServer server;
    // Leaves an open idle connection behind, which the next request to this server can reuse.
    auto warm = [&] {
        auto ok = SendAndWait(WebRequest::Get(server.Url("/ok")));
        ASSERT_EQ(ok->Result(), WebRequestResult::Success) << ok->Error();
    };
    // The fixture reaches the re-send: a plain GET on the reused connection arrives twice.
    warm();
    auto read = WebRequest::Get(server.Url("/read"));
    EXPECT_FALSE(read->SendOnce());
    SendAndWait(read);
    EXPECT_EQ(read->Result(), WebRequestResult::ConnectionError);
    // Two arrivals are the first try on the reused connection and the re-send on a fresh one. This
    // is an ASSERT because without a re-send here the counts of 1 below would prove nothing.
    ASSERT_EQ(server.Seen("/read"), 2) << "libcurl did not re-send; the test shows nothing";

    struct Case {
        const char* name;
        WebRequest::Ptr request;
        std::string path;
    };
    // A GET may be re-sent by default, as checked above, so it has to be marked before it is sent.
    auto markedGet = WebRequest::Get(server.Url("/claim-get"));
    markedGet->SetSendOnce(true);
    // Each case has its own path because the server's counts add up over its lifetime.
    const Case cases[] = {
        {"POST", WebRequest::Post(server.Url("/claim-post"), std::string("{}")), "/claim-post"},
        {"PUT", WebRequest::Put(server.Url("/claim-put"), "{}"), "/claim-put"},
        {"a GET marked as changing state", markedGet, "/claim-get"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous request ended with its connection closed. Without a new one to reuse,
        // libcurl would have no reason to re-send and the count of 1 would hold trivially.
        warm();
        EXPECT_TRUE(c.request->SendOnce());
        SendAndWait(c.request);
        EXPECT_EQ(c.request->Result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(server.Seen(c.path), 1);
    }
}

TEST_F(WebRequestTest, RedirectsStayOnTheSameHost) {
    // Same host: followed.
    server_->ScriptNext("/from", Answer::Raw(302, "", {{"Location", "/to"}}));
    server_->ScriptNext("/to", Answer::Data("arrived"));
    auto followed = SendAndWait(WebRequest::Get(Url("/from")));
    EXPECT_EQ(followed->Result(), WebRequestResult::Success) << followed->Error();
    // The relative Location "/to" is resolved against the first URL, so FinalUrl is absolute.
    EXPECT_EQ(followed->FinalUrl(), Url("/to"));
    EXPECT_EQ(nlohmann::json::parse(followed->Text())["data"], "arrived");

    struct Case {
        std::string location;
    };
    // The last target is loopback, where plain http is allowed, so it is the different host name
    // and port that matter there.
    for (const Case& c : {Case{"http://example.com/plain"}, Case{"https://example.com/other-host"},
                          Case{"http://localhost:1/other-port"}}) {
        server_->ScriptNext("/away", Answer::Raw(302, "", {{"Location", c.location}}));
        auto refused = SendAndWait(WebRequest::Get(Url("/away")));
        EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError) << c.location;
        EXPECT_NE(refused->Error().find("refused"), std::string::npos) << refused->Error();
    }
}

TEST_F(WebRequestTest, AddressesOutsideThePolicyFailWithoutSending) {
    struct Case {
        std::string url;
        std::string error;
    };
    for (const Case& c :
         {Case{"http://example.com/api", "Plain http is allowed only for loopback hosts"},
          Case{"ftp://127.0.0.1/x", "Unsupported URL"}, Case{"not a url", "Unsupported URL"}}) {
        auto request = WebRequest::Get(c.url);
        bool completed = false;
        // Captures a local by reference, which must therefore outlive the poll that runs the
        // callback.
        request->OnCompleted([&] { completed = true; });
        request->Send();
        EXPECT_FALSE(completed) << "completes in the next poll, not inside Send";
        engine::WebRequest::PollAll();
        EXPECT_TRUE(completed);
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError) << c.url;
        EXPECT_EQ(request->Error().rfind(c.error, 0), 0u) << request->Error();
    }
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    auto offline = SendAndWait(WebRequest::Get(Url("/x")));
    EXPECT_EQ(offline->Result(), WebRequestResult::ConnectionError);
    // SetUp emptied the log, so an empty one here means the offline request never reached the
    // server.
    EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(WebRequestTest, ResponsesAboveTheCapFail) {
    server_->ScriptNext("/big", Answer::Raw(200, std::string(5000, 'x')));
    auto request = WebRequest::Get(Url("/big"));
    // Set before sending; the 5000-byte answer is five times this cap, and the request fails
    // although its status is 200.
    request->SetMaxResponseBytes(1000);
    SendAndWait(request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error().rfind("Response larger than 1000 bytes", 0), 0u) << request->Error();
}

TEST_F(WebRequestTest, AbortCompletesAtOnce) {
    server_->ScriptNext("/slow", Answer::Data(1).Delay(5));
    auto request = WebRequest::Get(Url("/slow"))->Send();
    // The condition never holds, so this simply pumps for 0.05 s to get the transfer under way;
    // the false it returns is expected.
    nettest::PumpUntil([] { return false; }, 0.05);
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    // Abort completes the request without another poll. The count covers all requests, so one left
    // in flight by an earlier test would show up here too.
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, WaitForTransfersWaitsForTheAnswerAndLeavesItsDeliveryToTheNextPoll) {
    server_->ScriptNext("/slow", Answer::Data({{"n", 1}}).Delay(0.3));
    auto request = WebRequest::Get(Url("/slow"))->Send();
    EXPECT_FALSE(WebRequest::WaitForTransfers(0.05)) << "the answer takes 0.3 s";
    EXPECT_TRUE(WebRequest::WaitForTransfers(10));
    EXPECT_FALSE(request->IsDone()) << "completions run in the frame's poll, not while waiting";
    // The transfer has already ended; this poll delivers the result and makes IsDone true.
    WebRequest::PollAll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_TRUE(WebRequest::WaitForTransfers(0)) << "nothing in flight";
}

TEST_F(WebRequestTest, MisuseIsRefusedClearly) {
    auto request = WebRequest::Get(Url("/x"));
    // A line break in the value would end this header and start another, so the call throws
    // instead of storing it.
    EXPECT_THROW(request->SetRequestHeader("X-Bad", "a\r\nInjected: 1"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("Bad Name", "v"), std::invalid_argument);
    EXPECT_THROW(WebRequest::Create("GE T", Url("/x")), std::invalid_argument);
    request->Send();
    EXPECT_THROW(request->Send(), std::logic_error);
    // Ends the request sent above, so it isn't still in flight when the next test runs.
    request->Abort();
}

TEST(WebRequestFile, ReadsLocalFiles) {
    // The process id keeps test processes running at the same time out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("webrequest-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "with space");
    auto file = dir / "with space" / "page.html";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the requests read it.
    std::ofstream(file, std::ios::binary) << "<p>政策</p>";

    // The game writes "file:///" followed by an absolute path.
    for (const std::string& url : {"file:///" + file.string(), "file://" + file.string()}) {
        // The path already starts with a slash, so the two forms have four and three slashes after
        // "file:". Its space is left unescaped in both.
        auto request = SendAndWait(WebRequest::Get(url));
        EXPECT_EQ(request->Result(), WebRequestResult::Success) << url << ": " << request->Error();
        EXPECT_EQ(request->Text(), "<p>政策</p>");
    }
    auto missing = SendAndWait(WebRequest::Get("file://" + (dir / "missing.html").string()));
    EXPECT_EQ(missing->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(missing->Error().find("missing.html"), std::string::npos);
    // The file exists, so this failure comes from the method: a file URL can be read but not
    // posted to.
    auto post = SendAndWait(WebRequest::Post("file://" + file.string(), std::string("x")));
    EXPECT_EQ(post->Result(), WebRequestResult::ConnectionError);
    std::filesystem::remove_all(dir);
}

TEST(UrlTest, ParsesAndRecognisesLoopback) {
    auto parts = engine::Url::Parse("HTTPS://Example.COM/a/b?x=1");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, "https");
    EXPECT_EQ(parts->host, "example.com");
    // The URL names no port, so this is the default for https. Scheme and host come back in lower
    // case.
    EXPECT_EQ(parts->port, 443);
    EXPECT_EQ(parts->query, "x=1");
    for (const char* host : {"localhost", "127.0.0.1", "127.8.9.10", "[::1]"})
        EXPECT_TRUE(engine::Url::IsLoopbackHost(host)) << host;
    // Near misses: outside 127.x.x.x, only three parts, names that merely begin like a loopback
    // host, and a hexadecimal part.
    for (const char* host :
         {"128.0.0.1", "127.0.0", "127.0.0.1.example.com", "localhost.evil.com", "0x7f.0.0.1"})
        EXPECT_FALSE(engine::Url::IsLoopbackHost(host)) << host;
    // What stands before the @ is user information, so the host is the part after it, however much
    // the start looks like loopback.
    auto evil = engine::Url::Parse("http://127.0.0.1@evil.example/x");
    ASSERT_TRUE(evil);
    EXPECT_EQ(evil->host, "evil.example");
}

}  // namespace
