#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/server/RouteTable.h"

namespace sim::server {

// A scripted answer to a route's next request (see GameServer::ScriptNext).
struct Answer {
    enum class Kind {
        Normal,     // what the route would answer (useful with a delay)
        Data,       // a success envelope holding `data`
        Error,      // an error envelope: `code`, `msg`, `resultMessage`
        Malformed,  // status 200 with `body` that is no envelope (an HTML error page by default)
        Empty,      // status 200 with an empty body
        Close,      // the connection closes before the answer is complete
        Raw,        // exactly `status`, `headers` and `body`
    };

    static Answer Normal() { return {}; }
    static Answer Data(nlohmann::ordered_json data);
    static Answer Error(int32_t code, std::string msg, std::string resultMessage = {});
    static Answer Malformed(std::string body = {});
    static Answer Empty();
    static Answer Close();
    static Answer Raw(int status, std::string body,
                      std::vector<std::pair<std::string, std::string>> headers = {});
    // Waits this long (server side) before answering.
    Answer& Delay(double seconds) {
        delaySeconds = seconds;
        return *this;
    }
    // Does the work at once (the route's state changes) and holds the answer this long: a call the server
    // completed and answered late.
    Answer& Hold(double seconds) {
        holdSeconds = seconds;
        return *this;
    }
    // Does the work (with Normal: the route runs and its answer is remembered for the request id) and then
    // closes the connection without the answer: a call the server took whose answer was lost.
    Answer& Drop() {
        drop = true;
        return *this;
    }

    Kind kind = Kind::Normal;
    nlohmann::ordered_json data;
    int32_t code = 0;
    std::string msg;
    std::string resultMessage;
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    double delaySeconds = 0;
    double holdSeconds = 0;
    bool drop = false;
};

// A request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // raw, without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::optional<std::string> Header(std::string_view name) const;  // names compare without case
    std::optional<std::string> Cookie(std::string_view name) const;
    std::vector<std::pair<std::string, std::string>> QueryParams() const;  // decoded
    std::vector<std::pair<std::string, std::string>> FormFields() const;   // the body, form-decoded
};

// The local game server on 127.0.0.1 (cpp-httplib, its own threads). Every answer is an envelope
// {"error_code", "msg", "result_message", "time_unix", "data"}; a request needs the cookie "auth_token" of
// a known account. Routes come from InstallRoutes; a path of no route answers error 1004 (HTTP 404), a
// known path with another method error 1003 (HTTP 405), a bad body error 1002, an unknown token 1001.
// A request with the header "X-Request-Id" is run once per account and id: a repeat gets the first
// answer of the route again (a repeat that comes while the first still runs waits for it); scripted
// answers are not remembered, so a repeat of a request the server never ran runs it.
// State lives per account in memory, optionally persisted to a JSON file after every change (a request
// that changes nothing writes nothing). All methods are thread-safe.
class GameServer {
public:
    GameServer();
    ~GameServer();  // stops
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1 on `port` (0: a free one) and serves; returns the port. The configured token
    // ("sim.token", see sim::android::Script::ConfiguredToken) gets an account. Throws std::runtime_error
    // when the port cannot be bound or the server already runs.
    int Start(int port = 0);
    void Stop();
    bool IsRunning() const;
    int Port() const;
    std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

    // How long a connection may take to send its request (default 2 s); set before Start.
    void SetReadTimeout(std::chrono::seconds timeout);

    // Routes: the full table by default; tests may add or replace routes before Start.
    RouteTable& Routes();

    // Accounts, by token. AddAccount keeps an existing account and returns its user id.
    std::string AddAccount(const std::string& token);
    bool HasAccount(const std::string& token) const;
    void RemoveAccount(const std::string& token);
    std::optional<std::string> AccountUid(const std::string& token) const;
    std::optional<nlohmann::ordered_json> AccountState(const std::string& token) const;
    // Changes an account's state under the server's lock (false when there is no such account).
    bool UpdateAccountState(const std::string& token,
                            const std::function<void(nlohmann::ordered_json&)>& change);

    // Keeps every account in `file` (loaded now when it exists; written atomically by a thread of its own
    // after each change, so no request waits for the disk; Stop and the destructor write what is left).
    // Throws std::runtime_error naming the file when it is unreadable or malformed; the file is left alone.
    void SetPersistenceFile(const std::filesystem::path& file);
    void Save() const;   // writes the file now and returns once it is on disk
    void Flush() const;  // returns once every change so far is on disk

    // The privacy-policy page the common configuration reports (default: this server's page, version 4).
    void SetPolicy(std::string url, int32_t version);

    // Queues answers for the next requests to `path` (of any method, or of `method`), oldest first; they are
    // served before the cookie check, so transport tests need no account. Unscripted requests get the route.
    void ScriptNext(const std::string& path, Answer answer);
    void ScriptNext(const std::string& method, const std::string& path, Answer answer);
    void ClearScript();
    size_t ScriptedCount() const;

    // The requests received so far (the last 1000).
    std::vector<RecordedRequest> Requests() const;
    std::optional<RecordedRequest> LastRequest(std::string_view path = {}) const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sim::server
