#include "sim/server/GameServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/net/Url.h"
#include "engine/text/Digest.h"
#include "sim/android/Script.h"
#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"

namespace sim::server {

namespace {

constexpr size_t kKeptRequests = 1000;
// Bounds the list of remembered request ids; past it the oldest ids are dropped first.
constexpr size_t kRememberedIds = 4096;
constexpr const char* kRequestIdHeader = "X-Request-Id";
// Requests that are delayed, held or waiting for a first try each occupy a worker for that time,
// so the limit is well above the number of requests that do real work at once.
constexpr size_t kWorkers = 96;
constexpr const char* kPolicyPath = "/Jolvo/stackora/privacypolicy.html";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kDefaultMalformed =
    "<html><head><title>502 Bad Gateway</title></head><body><center><h1>502 Bad "
    "Gateway</h1></center></body></html>";

// The workers that serve connections, started as they are needed: a connection that finds every worker
// busy starts one more, up to `max`. A start-up that serves a few requests starts a few threads, and a
// burst still has `max` workers at once.
class Workers final : public httplib::TaskQueue {
public:
    explicit Workers(size_t max) : max_(max) {}

    void enqueue(std::function<void()> job) override {
        // The lock covers the queue, the idle count and the thread list together, so the decision
        // to start a thread sees a consistent picture.
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // The queue length is compared with the idle count because a woken worker still counts as
        // idle until it gets the lock. With one idle worker, the first job gives 1 > 1 and starts
        // nothing; a second job queued before that worker wakes gives 2 > 1 and starts a thread.
        if (jobs_.size() > idle_ && threads_.size() < max_) threads_.emplace_back([this] { Work(); });
        wake_.notify_one();
    }

    // The jobs queued still run; then every worker ends.
    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // The joins run without the mutex, because the workers need it to take the remaining jobs
        // and to see that they should end.
        for (std::thread& t : threads_) t.join();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                // The worker counts as idle from here until the wait ends, even if a job is
                // already queued and the wait returns at once.
                ++idle_;
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                --idle_;
                // The wait ends with an empty queue only when stopping, so jobs still queued at
                // shutdown are taken before the worker leaves.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // The job runs after the lock is released; otherwise the workers would serve one
            // connection at a time.
            job();
        }
    }

    const size_t max_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char can hold for bytes above 127.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Accounts are kept by a digest of their token, never by the token itself.
std::string TokenDigest(const std::string& token) {
    return engine::Digest::Sha256Hex(token);
}

// Writes compact JSON and replaces invalid UTF-8, for example from an echoed request field,
// instead of throwing while an answer is being sent.
std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The map key holds the token's digest, so neither this record nor the saved file needs the token.
struct Account {
    std::string uid;
    nlohmann::ordered_json state;
};

// The first answer to a request id: filled in once its route has answered. A request whose first try
// got a scripted answer is forgotten, so its repeat runs the route.
struct Remembered {
    // An entry ends as done or as forgotten. Both flags are written under the main mutex, and a
    // waiter keeps its own shared_ptr, so it can still read them after the entry has left the map.
    bool done = false;
    bool forgotten = false;
    int status = 200;
    std::string body;
};

}  // namespace

Answer Answer::Data(nlohmann::ordered_json data) {
    Answer a;
    a.kind = Kind::Data;
    a.data = std::move(data);
    return a;
}

Answer Answer::Error(int32_t code, std::string msg, std::string resultMessage) {
    Answer a;
    a.kind = Kind::Error;
    a.code = code;
    a.msg = std::move(msg);
    a.resultMessage = std::move(resultMessage);
    return a;
}

Answer Answer::Malformed(std::string body) {
    Answer a;
    a.kind = Kind::Malformed;
    // An empty text selects the default error page. To send an answer without any body, use Empty
    // instead.
    a.body = body.empty() ? std::string(kDefaultMalformed) : std::move(body);
    return a;
}

Answer Answer::Empty() {
    Answer a;
    a.kind = Kind::Empty;
    return a;
}

Answer Answer::Close() {
    Answer a;
    a.kind = Kind::Close;
    return a;
}

// Gives a test full control over status, body and headers; no envelope is put around the body.
Answer Answer::Raw(int status, std::string body, std::vector<std::pair<std::string, std::string>> headers) {
    Answer a;
    a.kind = Kind::Raw;
    a.status = status;
    a.body = std::move(body);
    a.headers = std::move(headers);
    return a;
}

// Header names compare without regard to case, and the first match wins when a header is repeated.
std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (EqualsNoCase(n, name)) return v;
    }
    return std::nullopt;
}

// The header name ignores case but the cookie name must match exactly. For "a=1; auth_token=x" the
// first pass looks at "a=1", the second strips the space after the semicolon and returns "x".
std::optional<std::string> RecordedRequest::Cookie(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (!EqualsNoCase(n, "Cookie")) continue;
        std::string_view rest(v);
        while (!rest.empty()) {
            size_t semi = rest.find(';');
            // Without a semicolon, find gives npos and substr takes the whole rest, which is then
            // the last pair.
            std::string_view pair = rest.substr(0, semi);
            while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
            // The split is at the first equals sign, so a value may contain more of them: "t=a=b"
            // yields "a=b".
            size_t eq = pair.find('=');
            if (eq != std::string_view::npos && pair.substr(0, eq) == name)
                return std::string(pair.substr(eq + 1));
            if (semi == std::string_view::npos) break;
            rest.remove_prefix(semi + 1);
        }
    }
    return std::nullopt;
}

// The record keeps the query as it was sent; decoding happens on each call.
std::vector<std::pair<std::string, std::string>> RecordedRequest::QueryParams() const {
    return engine::Url::DecodeForm(query);
}

std::vector<std::pair<std::string, std::string>> RecordedRequest::FormFields() const {
    return engine::Url::DecodeForm(body);
}

// Two locks split the data: `mutex` guards the accounts, scripts, records and server information,
// `fileMutex` the hand-over to the writer. They are not held together: Persist releases the first
// before it takes the second.
struct GameServer::Impl {
    mutable std::mutex mutex;
    // Signals stopping and also the end of a first try, so a wake-up alone proves nothing and each
    // wait checks its own condition.
    std::condition_variable stopCv;
    bool stopping = false;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
    int port = 0;
    // Read when the server starts; a later change applies from the next Start.
    std::chrono::seconds readTimeout{2};

    RouteTable routes;
    std::map<std::string, Account> accounts;  // by token digest
    int64_t nextUid = 10000001;
    // A queue is searched from the front, so answers for the same method are used in the order
    // they were scripted.
    std::map<std::string, std::deque<std::pair<std::string, Answer>>>
        script;  // by path: (method or "*", answer)
    std::deque<RecordedRequest> requests;
    std::map<std::string, std::shared_ptr<Remembered>> remembered;  // by token digest and request id
    // The keys in the order they were added, for dropping the oldest. A key can still be listed
    // here after its entry was forgotten.
    std::deque<std::string> rememberedOrder;
    ServerInfo info;
    // Set by SetPolicy, so that Start does not replace the chosen address with the built-in page.
    bool customPolicy = false;
    std::filesystem::path persistFile;

    // The state file is written by a thread of its own, so that no request waits for the disk: a change
    // hands over a snapshot of every account, and of the snapshots that queue up only the newest is
    // written.
    struct Snapshot {
        uint64_t seq = 0;
        std::string text;
        std::filesystem::path file;
    };
    std::mutex fileMutex;
    std::condition_variable fileCv;
    // A single slot, not a queue: a newer snapshot replaces an older one that is still waiting,
    // since each holds the full state.
    std::optional<Snapshot> pendingWrite;
    // The slot is emptied before the disk write begins, so "nothing pending" does not yet mean
    // "written"; this flag covers the gap.
    bool writing = false;
    bool writerStop = false;
    uint64_t snapshotSeq = 0;  // under `mutex`
    uint64_t writtenSeq = 0;   // under `fileMutex`
    std::thread fileWriter;

    Impl() {
        InstallRoutes(routes);
        // The thread starts last, when all the members it uses have been constructed.
        fileWriter = std::thread([this] { WriterLoop(); });
    }
    // A joinable std::thread must be joined before it is destroyed, or the program terminates.
    ~Impl() {
        {
            std::lock_guard guard(fileMutex);
            writerStop = true;
        }
        fileCv.notify_all();
        fileWriter.join();  // writes what is still pending first
    }

    void WriterLoop() {
        std::unique_lock lock(fileMutex);
        while (true) {
            fileCv.wait(lock, [&] { return pendingWrite || writerStop; });
            // Stopping is acted on only when nothing is pending, so the last snapshot is written
            // before the thread ends.
            if (!pendingWrite) return;
            Snapshot snapshot = std::move(*pendingWrite);
            pendingWrite.reset();
            writing = true;
            // The lock is released for the disk write so that Persist can hand over newer
            // snapshots meanwhile. If 5, 6 and 7 arrive while 4 is being written, the slot ends up
            // with 7 and the other two are skipped.
            lock.unlock();
            try {
                engine::File::WriteAtomic(snapshot.file, snapshot.text);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("local game server: cannot save its state: ") + e.what());
            }
            lock.lock();
            writing = false;
            // The number advances after a failed write as well, which is logged above; otherwise a
            // caller waiting in Persist would hang.
            writtenSeq = std::max(writtenSeq, snapshot.seq);
            // Wakes callers waiting for a certain number as well as those waiting for the writer
            // to become idle.
            fileCv.notify_all();
        }
    }

    // Waits until every snapshot handed over is written.
    void WaitWritten() {
        std::unique_lock lock(fileMutex);
        fileCv.wait(lock, [&] { return !pendingWrite && !writing; });
    }

    // Needs the main mutex. try_emplace leaves a known account as it is, so adding a token twice
    // keeps its uid and state. The reference points into the map and should not be used once the
    // lock is released.
    Account& AddAccountLocked(const std::string& token, bool* added = nullptr) {
        auto [it, isNew] = accounts.try_emplace(TokenDigest(token));
        if (isNew) {
            it->second.uid = std::to_string(nextUid++);
            it->second.state = NewPlayerState(it->second.uid, engine::Clock::UnixSeconds());
        }
        if (added) *added = isNew;
        return it->second;
    }

    // Needs the main mutex, so that the text shows all accounts at one moment. Without a
    // persistence file there is nothing to write and no number is used up.
    std::optional<Snapshot> SnapshotLocked() {
        if (persistFile.empty()) return std::nullopt;
        nlohmann::ordered_json doc;
        doc["version"] = 1;
        doc["next_uid"] = nextUid;
        nlohmann::ordered_json list = nlohmann::ordered_json::object();
        for (const auto& [digest, account] : accounts) {
            list[digest] = nlohmann::ordered_json{{"uid", account.uid}, {"state", account.state}};
        }
        doc["accounts"] = std::move(list);
        // The number is taken under the same lock as the contents, so a higher number means an
        // equally new or newer state.
        return Snapshot{++snapshotSeq,
                        doc.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace),
                        persistFile};
    }

    // Takes a snapshot under the held lock, releases it and hands the snapshot to the writer; with
    // `wait`, returns once it is on disk.
    void Persist(std::unique_lock<std::mutex>& lock, bool wait = false) {
        auto snapshot = SnapshotLocked();
        // The lock is released even when there is no file to write, so callers must not touch
        // guarded data after Persist returns.
        lock.unlock();
        if (!snapshot) return;
        const uint64_t seq = snapshot->seq;
        std::unique_lock file(fileMutex);
        // Two callers can get here in the opposite order to their snapshots. If 8 is already
        // pending or written when 7 arrives, 7 is dropped, because 8 contains its changes.
        if (seq > writtenSeq && (!pendingWrite || pendingWrite->seq < seq))
            pendingWrite = std::move(*snapshot);
        fileCv.notify_all();
        // Waits for this number or a higher one, so a caller whose snapshot was replaced by a
        // newer one is released too.
        if (wait) fileCv.wait(file, [&] { return writtenSeq >= seq; });
    }

    // Needs the main mutex. Everything is read into local variables and checked first, so a
    // malformed file throws before the accounts in memory are changed.
    void LoadLocked(const std::filesystem::path& file) {
        auto text = engine::File::ReadText(file);
        if (!text) throw std::runtime_error("local game server state " + file.string() + ": cannot be read");
        // With exceptions turned off, bad JSON gives a discarded value, which the check below
        // reports together with the file name.
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text, nullptr, false);
        auto bad = [&](const std::string& why) {
            return std::runtime_error("local game server state " + file.string() + " is malformed: " + why);
        };
        if (doc.is_discarded() || !doc.is_object()) throw bad("not a JSON object");
        auto list = doc.find("accounts");
        if (list == doc.end() || !list->is_object()) throw bad("no \"accounts\" object");
        std::map<std::string, Account> loaded;
        for (auto it = list->begin(); it != list->end(); ++it) {
            const auto& a = it.value();
            if (!a.is_object() || !a.contains("uid") || !a["uid"].is_string() || !a.contains("state") ||
                !a["state"].is_object())
                throw bad("account " + it.key());
            loaded[it.key()] = Account{a["uid"].get<std::string>(), a["state"]};
        }
        // The counter in the file replaces the current one and is then raised past the loaded
        // uids: a file with "next_uid" 10000005 and an account 10000009 continues at 10000010.
        int64_t next = nextUid;
        if (auto n = doc.find("next_uid"); n != doc.end() && n->is_number_integer()) next = n->get<int64_t>();
        for (const auto& [digest, account] : loaded) {
            try {
                // std::stoll throws for a uid that is not a number; such an account is still
                // loaded but does not affect the counter.
                next = std::max<int64_t>(next, std::stoll(account.uid) + 1);
            } catch (...) {
            }
        }
        // Accounts made before loading (the configured one) stay unless the file has them.
        for (auto& [digest, account] : accounts) loaded.try_emplace(digest, std::move(account));
        accounts = std::move(loaded);
        nextUid = next;
    }

    // Takes out the first answer that fits the method and leaves the others in place. With "POST"
    // queued before "*", a GET takes the second and the first stays for the next POST.
    std::optional<Answer> TakeScripted(const std::string& method, const std::string& path) {
        std::lock_guard lock(mutex);
        auto it = script.find(path);
        if (it == script.end()) return std::nullopt;
        auto& queue = it->second;
        for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
            if (entry->first == "*" || entry->first == method) {
                Answer a = std::move(entry->second);
                queue.erase(entry);
                return a;
            }
        }
        return std::nullopt;
    }

    // The HTTP status is 200 unless given, because the game's own errors travel in "error_code".
    static void SendEnvelope(httplib::Response& res, const nlohmann::ordered_json& envelope,
                             int status = 200) {
        res.status = status;
        res.set_content(Dump(envelope), kJson);
    }

    // Touches no shared data, so it can be called with or without the main mutex held.
    static void SendError(httplib::Response& res, int32_t code, const std::string& msg, int status = 200) {
        SendEnvelope(res, Envelope::Error(code, msg, "", engine::Clock::UnixSeconds()), status);
    }

    void ServeScripted(const Answer& a, httplib::Response& res) {
        int64_t now = engine::Clock::UnixSeconds();
        switch (a.kind) {
            // Nothing is sent for this kind: Handle passes such a request to its route and uses
            // the entry just for its delay, drop or hold.
            case Answer::Kind::Normal:
                break;
            case Answer::Kind::Data:
                SendEnvelope(res, Envelope::Success(a.data, now));
                break;
            case Answer::Kind::Error:
                SendEnvelope(res, Envelope::Error(a.code, a.msg, a.resultMessage, now));
                break;
            case Answer::Kind::Malformed:
                res.status = 200;
                res.set_content(a.body, "text/html; charset=utf-8");
                break;
            case Answer::Kind::Empty:
                res.status = 200;
                res.set_content("", kJson);
                break;
            case Answer::Kind::Close:
                // Headers promise a body that never comes: the client sees the connection close mid-answer.
                res.status = 200;
                res.set_content_provider(64, kJson, [](size_t, size_t, httplib::DataSink&) { return false; });
                break;
            case Answer::Kind::Raw: {
                res.status = a.status;
                std::string type = "text/plain; charset=utf-8";
                for (const auto& [n, v] : a.headers) {
                    // set_content sets the content type itself, so a scripted one is passed to it
                    // below instead of being added as a header.
                    if (EqualsNoCase(n, "Content-Type")) {
                        type = v;
                    } else {
                        res.set_header(n.c_str(), v);
                    }
                }
                res.set_content(a.body, type.c_str());
                break;
            }
        }
    }

    void ServeRoute(const RecordedRequest& rec, httplib::Response& res) {
        if (const Page* page = routes.FindPage(rec.path);
            page && (rec.method == "GET" || rec.method == "HEAD")) {
            // The page is built from a copy of the server information, so its content function
            // runs without the lock.
            ServerInfo snapshot;
            {
                std::lock_guard lock(mutex);
                snapshot = info;
            }
            res.status = 200;
            res.set_content(page->content(snapshot), page->contentType.c_str());
            return;
        }
        const Route* route = routes.Find(rec.method, rec.path);
        if (!route) {
            // A known path with the wrong method gets 405, an unknown path 404.
            if (routes.HasPath(rec.path)) {
                SendError(res, kMethodNotAllowed, Envelope::Message(kMethodNotAllowed), 405);
            } else {
                SendError(res, kNotFound, Envelope::Message(kNotFound), 404);
            }
            return;
        }

        // The digest, the body and the answer's text are made outside the lock; only the route runs in it.
        std::string token = rec.Cookie("auth_token").value_or("");
        // Without a cookie the digest stays empty and the request is refused below like one with
        // an unknown token.
        const std::string digest = token.empty() ? std::string() : TokenDigest(token);
        nlohmann::json body;  // null unless the route takes a JSON object
        bool badBody = false;
        if (route->body == BodyKind::JsonObject) {
            body = nlohmann::json::parse(rec.body, nullptr, false);
            // The result is only noted here. The account is checked first, so a request with a bad
            // token and a bad body gets kInvalidToken.
            badBody = body.is_discarded() || !body.is_object();
        } else if (route->body == BodyKind::Form) {
            body = nlohmann::json::object();
            // When a form field is repeated, the last value wins.
            for (auto& [name, value] : rec.FormFields()) body[name] = value;
        }
        auto query = rec.QueryParams();
        // The route and its envelope share one time, so the two cannot fall on different sides of
        // midnight.
        int64_t now = engine::Clock::UnixSeconds();
        nlohmann::ordered_json envelope;
        int status = 200;
        {
            // The mutex stays locked while the handler runs, so the routes change accounts one at
            // a time. A handler must not call a GameServer method that takes this mutex, as it
            // would wait for itself.
            std::unique_lock lock(mutex);
            auto account = digest.empty() ? accounts.end() : accounts.find(digest);
            if (account == accounts.end()) {
                lock.unlock();
                SendError(res, kInvalidToken, Envelope::Message(kInvalidToken));
                return;
            }
            if (badBody) {
                lock.unlock();
                SendError(res, kBadRequest, Envelope::Message(kBadRequest) + ": 请求体不是 JSON 对象");
                return;
            }
            // A refused or failed call leaves the account as it was.
            nlohmann::ordered_json before = account->second.state;
            RouteContext ctx(rec.method, rec.path, body, query, account->second.uid, account->second.state,
                             now, info);
            try {
                // A change made without MarkChanged stays in memory but does not start a write of
                // its own; it reaches the file with the next snapshot.
                envelope = Envelope::Success(route->handler(ctx), now);
                // Written only when the state really changed (a read that marks it changes nothing).
                if (ctx.Changed() && account->second.state != before) Persist(lock);
            } catch (const RouteError& e) {
                // The lock is still held, so no other request sees the half-made change. A refusal
                // is sent with HTTP status 200 and the code the route threw.
                account->second.state = std::move(before);
                envelope = Envelope::Error(e.Code(), e.what(), "", now);
            } catch (const std::exception& e) {
                account->second.state = std::move(before);
                // The exception's text goes to the log; the client receives the general message
                // for kInternal and HTTP status 500.
                engine::Log::Error("local game server: " + rec.method + " " + rec.path +
                                   " failed: " + e.what());
                envelope = Envelope::Error(kInternal, Envelope::Message(kInternal), "", now);
                status = 500;
            }
        }
        SendEnvelope(res, envelope, status);
    }

    // The key under which the first answer to the request's id is kept; empty without an id or a token.
    static std::string RememberKey(const RecordedRequest& rec) {
        std::string id = rec.Header(kRequestIdHeader).value_or("");
        std::string token = rec.Cookie("auth_token").value_or("");
        if (id.empty() || token.empty()) return {};
        // The account's digest is part of the key, so two accounts that use the same request id do
        // not receive each other's answers.
        return TokenDigest(token) + "/" + id;
    }

    // Needs the main mutex. The new key is added before the oldest are dropped, so the list
    // briefly holds one more than its limit.
    void RememberLocked(const std::string& key, std::shared_ptr<Remembered> entry) {
        remembered[key] = std::move(entry);
        rememberedOrder.push_back(key);
        while (rememberedOrder.size() > kRememberedIds) {
            auto it = remembered.find(rememberedOrder.front());
            // An entry whose request is still running stays in the map, so that a repeat can find
            // it and wait for its answer.
            if (it != remembered.end() && it->second->done) remembered.erase(it);
            rememberedOrder.pop_front();
        }
    }

    // The order of the steps matters: a repeat of an answered request returns before the script is
    // looked at, so it neither uses up a scripted answer nor runs the route again.
    void Handle(const httplib::Request& req, httplib::Response& res) {
        RecordedRequest rec;
        rec.method = req.method;
        rec.path = req.path;
        // httplib's path comes without the query, so the raw query is cut from the request target.
        if (auto q = req.target.find('?'); q != std::string::npos) rec.query = req.target.substr(q + 1);
        for (const auto& [n, v] : req.headers) rec.headers.emplace_back(n, v);
        rec.body = req.body;
        {
            // Recorded before anything is decided, so repeats, refusals and scripted answers
            // appear in Requests too.
            std::lock_guard lock(mutex);
            requests.push_back(rec);
            while (requests.size() > kKeptRequests) requests.pop_front();
        }
        std::shared_ptr<Remembered> mine;
        std::string key = RememberKey(rec);
        if (!key.empty()) {
            std::unique_lock lock(mutex);
            // The first request with a key creates the entry and leaves the loop. A repeat waits
            // and, if the first try was forgotten, looks again: of several waiting repeats one
            // becomes the new first and the rest wait for it.
            while (!mine) {
                auto it = remembered.find(key);
                if (it == remembered.end()) {
                    mine = std::make_shared<Remembered>();
                    RememberLocked(key, mine);
                    break;
                }
                std::shared_ptr<Remembered> first = it->second;
                // Waiting releases the mutex, which the first request needs in order to finish.
                stopCv.wait(lock, [&] { return first->done || first->forgotten || stopping; });
                if (stopping) {
                    lock.unlock();
                    SendError(res, kInternal, Envelope::Message(kInternal), 503);
                    return;
                }
                if (first->done) {
                    // The repeat gets the stored status and text, so a refusal or an error from
                    // the route is repeated as well.
                    res.status = first->status;
                    res.set_content(first->body, kJson);
                    return;
                }
            }
        }
        // Whatever this request ends with, a repeat waiting for it goes on.
        struct Settle {
            Impl& d;
            const std::string& key;
            const std::shared_ptr<Remembered>& mine;
            // Runs on every way out of Handle, including early returns and exceptions. An entry
            // without an answer is marked forgotten; one that is done stays for later repeats.
            ~Settle() {
                if (!mine) return;
                {
                    std::lock_guard lock(d.mutex);
                    if (!mine->done) {
                        mine->forgotten = true;
                        // The comparison with `mine` keeps an entry that another request has since
                        // stored under the same key.
                        if (auto it = d.remembered.find(key); it != d.remembered.end() && it->second == mine)
                            d.remembered.erase(it);
                    }
                }
                d.stopCv.notify_all();
            }
        } settle{*this, key, mine};

        std::optional<Answer> answer = TakeScripted(rec.method, rec.path);
        if (answer && answer->delaySeconds > 0) {
            std::unique_lock lock(mutex);
            // The mutex is free during the delay, so other requests go on, and Stop can end the
            // wait early.
            stopCv.wait_for(lock, std::chrono::duration<double>(answer->delaySeconds),
                            [&] { return stopping; });
            if (stopping) {
                SendError(res, kInternal, Envelope::Message(kInternal), 503);
                return;
            }
        }
        // A scripted answer leaves `mine` unfinished, so it is forgotten at the end. An entry of
        // kind Normal runs the real route and its answer is remembered.
        if (answer && answer->kind != Answer::Kind::Normal) {
            ServeScripted(*answer, res);
        } else {
            ServeRoute(rec, res);
            if (mine) {
                // Status and text are copied before the drop below clears them, and under the
                // mutex, so a waiting repeat sees the complete answer.
                std::lock_guard lock(mutex);
                mine->status = res.status;
                mine->body = res.body;
                mine->done = true;
            }
            // Repeats are woken here and not at the end, so that they need not sit out a hold.
            stopCv.notify_all();
        }
        // The route has already run and its changes stay. The client sees a broken connection, and
        // a repeat with the same request id gets the real answer.
        if (answer && answer->drop) {
            res.body.clear();
            // The headers of the real answer have to go too, as they describe a body that is no
            // longer sent.
            res.headers.clear();
            ServeScripted(Answer::Close(), res);
        }
        // httplib sends the response after this function returns, so waiting here holds back a
        // finished answer.
        if (answer && answer->holdSeconds > 0) {
            std::unique_lock lock(mutex);
            stopCv.wait_for(lock, std::chrono::duration<double>(answer->holdSeconds),
                            [&] { return stopping; });
        }
    }
};

GameServer::GameServer() : impl_(std::make_unique<Impl>()) {}

// The request handler refers to Impl, so the server must be stopped before Impl is destroyed.
GameServer::~GameServer() {
    Stop();
}

int GameServer::Start(int port) {
    Impl& d = *impl_;
    if (d.http)
        throw std::runtime_error("local game server: already running on port " + std::to_string(d.port));
    // Kept in a local variable until the port is bound, so a failed Start leaves the object
    // stopped and it can be tried again.
    auto http = std::make_unique<httplib::Server>();
    auto handler = [&d](const httplib::Request& req, httplib::Response& res) { d.Handle(req, res); };
    // These patterns match any path; the choice of route is made in ServeRoute. httplib also sends
    // HEAD requests to the Get handler.
    http->Get(".*", handler);
    http->Post(".*", handler);
    http->Put(".*", handler);
    http->Delete(".*", handler);
    http->Patch(".*", handler);
    http->Options(".*", handler);
    http->set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            std::string what = "unknown";
            try {
                if (ep) std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            engine::Log::Error("local game server: " + req.method + " " + req.path + " threw: " + what);
            Impl::SendError(res, kInternal, Envelope::Message(kInternal), 500);
        });
    // Answers httplib makes itself (a body above the cap, a bad request line) are envelopes too.
    http->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib calls this for any status of 400 or above, including answers made by Handle, so
        // a body that is already there is kept.
        if (!res.body.empty()) return;
        int32_t code = res.status >= 500 ? kInternal : kBadRequest;
        res.set_content(
            Dump(Envelope::Error(code, Envelope::Message(code), "", engine::Clock::UnixSeconds())), kJson);
    });
    // One request per connection: no idle keep-alive connection holds a worker (or Stop) up. A
    // connection that sends nothing holds a worker for the read time-out at most, and there are enough
    // workers that a few dozen such connections leave others free.
    http->set_keep_alive_max_count(1);
    // The cap is 1 << 20 = 1048576 bytes; httplib refuses a larger body with 413, which the
    // handler above turns into kBadRequest.
    http->set_payload_max_length(1 << 20);
    // The wait for a request's first byte is httplib's keep-alive time-out, the rest its read time-out.
    http->set_keep_alive_timeout(d.readTimeout.count());
    http->set_read_timeout(d.readTimeout);
    // httplib takes ownership of the queue and shuts it down when its accept loop ends.
    http->new_task_queue = [] { return new Workers(kWorkers); };
    http->set_write_timeout(5, 0);

    // Port 0 lets the system choose, so the real number is known only after binding. A failed bind
    // to a fixed port becomes -1.
    int bound =
        port == 0 ? http->bind_to_any_port("127.0.0.1") : (http->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0)
        throw std::runtime_error("local game server: cannot listen on 127.0.0.1:" + std::to_string(port));
    {
        std::unique_lock lock(d.mutex);
        d.port = bound;
        d.stopping = false;
        // Needs the bound port, and the built-in policy address is made from it.
        d.info.baseUrl = "http://127.0.0.1:" + std::to_string(bound);
        if (!d.customPolicy) d.info.policyUrl = d.info.baseUrl + kPolicyPath;
        bool added = false;
        // The configured account is in place before the server accepts requests. On a later Start
        // it is usually known already, and then nothing is written.
        d.AddAccountLocked(sim::android::Script::ConfiguredToken(), &added);
        if (added) d.Persist(lock);
    }
    // Taken before the unique_ptr is moved away. The listener uses this pointer, so Stop joins the
    // thread before it destroys the server.
    httplib::Server* server = http.get();
    d.http = std::move(http);
    d.listener = std::thread([server] { server->listen_after_bind(); });
    // stop() only works once the accept loop runs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    return bound;
}

// Does nothing when the server is not running, so a repeated call or the destructor after a Stop
// is fine.
void GameServer::Stop() {
    Impl& d = *impl_;
    if (!d.http) return;
    {
        std::lock_guard lock(d.mutex);
        // Set under the mutex, so a request that has just checked the flag and is about to wait
        // does not miss the wake-up.
        d.stopping = true;
    }
    // Delayed, held and waiting requests end now; otherwise joining the workers would take as long
    // as their remaining waits.
    d.stopCv.notify_all();
    d.http->stop();
    // The listener ends after the workers have finished, so no handler uses the server when it is
    // destroyed on the next line.
    if (d.listener.joinable()) d.listener.join();
    d.http.reset();
    // Comes after the last request has ended, so the snapshots of its changes are included.
    d.WaitWritten();
    std::lock_guard lock(d.mutex);
    // Reset only now that no request is left, so the object can be started again.
    d.stopping = false;
    d.port = 0;
}

bool GameServer::IsRunning() const {
    return impl_->http != nullptr;
}

int GameServer::Port() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->port;
}

// Stop clears the port but not this address, so afterwards it still names the last one used.
std::string GameServer::BaseUrl() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->info.baseUrl;
}

// Requests look up routes without a lock, so add them before Start.
RouteTable& GameServer::Routes() {
    return impl_->routes;
}

std::string GameServer::AddAccount(const std::string& token) {
    std::unique_lock lock(impl_->mutex);
    bool added = false;
    // The uid is copied here because Persist releases the lock.
    std::string uid = impl_->AddAccountLocked(token, &added).uid;
    if (added) impl_->Persist(lock);
    return uid;
}

bool GameServer::HasAccount(const std::string& token) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->accounts.count(TokenDigest(token)) > 0;
}

void GameServer::RemoveAccount(const std::string& token) {
    std::unique_lock lock(impl_->mutex);
    if (impl_->accounts.erase(TokenDigest(token)) > 0) impl_->Persist(lock);
}

std::optional<std::string> GameServer::AccountUid(const std::string& token) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->accounts.find(TokenDigest(token));
    if (it == impl_->accounts.end()) return std::nullopt;
    return it->second.uid;
}

// Returns a copy; changes to it do not reach the server, for which there is UpdateAccountState.
std::optional<nlohmann::ordered_json> GameServer::AccountState(const std::string& token) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->accounts.find(TokenDigest(token));
    if (it == impl_->accounts.end()) return std::nullopt;
    return it->second.state;
}

bool GameServer::UpdateAccountState(const std::string& token,
                                    const std::function<void(nlohmann::ordered_json&)>& change) {
    std::unique_lock lock(impl_->mutex);
    auto it = impl_->accounts.find(TokenDigest(token));
    if (it == impl_->accounts.end()) return false;
    // The callback runs with the mutex held, so it must not call back into methods of this server
    // that lock it.
    change(it->second.state);
    // The write is only handed over here; use Flush to wait for it.
    impl_->Persist(lock);
    return true;
}

void GameServer::SetPersistenceFile(const std::filesystem::path& file) {
    std::unique_lock lock(impl_->mutex);
    std::error_code ec;
    // An existing file is loaded before its path is stored. If loading throws, the earlier path
    // stays in use and the file is not overwritten.
    if (std::filesystem::exists(file, ec)) impl_->LoadLocked(file);
    impl_->persistFile = file;
    // Waits for the write, so the file is brought up to date, or created, before the call returns.
    impl_->Persist(lock, true);
}

void GameServer::Save() const {
    std::unique_lock lock(impl_->mutex);
    // Takes a new snapshot even if nothing has changed; without a persistence file this does
    // nothing.
    impl_->Persist(lock, true);
}

void GameServer::Flush() const {
    // Takes no snapshot, but waits for those already handed over.
    impl_->WaitWritten();
}

void GameServer::SetReadTimeout(std::chrono::seconds timeout) {
    std::lock_guard lock(impl_->mutex);
    impl_->readTimeout = timeout;
}

void GameServer::SetPolicy(std::string url, int32_t version) {
    std::lock_guard lock(impl_->mutex);
    impl_->info.policyUrl = std::move(url);
    impl_->info.policyVersion = version;
    impl_->customPolicy = true;
}

void GameServer::ScriptNext(const std::string& path, Answer answer) {
    ScriptNext("*", path, std::move(answer));
}

void GameServer::ScriptNext(const std::string& method, const std::string& path, Answer answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->script[path].emplace_back(method, std::move(answer));
}

void GameServer::ClearScript() {
    // A request that has already taken its answer is not affected.
    std::lock_guard lock(impl_->mutex);
    impl_->script.clear();
}

size_t GameServer::ScriptedCount() const {
    std::lock_guard lock(impl_->mutex);
    size_t n = 0;
    for (const auto& [key, answers] : impl_->script) n += answers.size();
    return n;
}

std::vector<RecordedRequest> GameServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->requests.begin(), impl_->requests.end()};
}

std::optional<RecordedRequest> GameServer::LastRequest(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    for (auto it = impl_->requests.rbegin(); it != impl_->requests.rend(); ++it) {
        // The search runs from the newest record back, and an empty path matches any request.
        if (path.empty() || it->path == path) return *it;
    }
    return std::nullopt;
}

void GameServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
}

}  // namespace sim::server
