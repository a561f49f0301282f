/*
 * Runs the simulated game server and talks to it over real loopback connections, checking both the
 * replies and the account state kept behind them. The fixture adds one account, starts the server
 * and turns each exchange into a Reply, with the token sent as a cookie. Scripted answers, delays
 * and a fixed clock then bring about failures and day changes on demand. The persistence tests end
 * one server and let another read its file, because state passes between them only that way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/net/WebRequest.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/Envelope.h"
#include "sim/server/GameServer.h"
#include "sim/server/LocalServer.h"
#include "sim/server/PlayerState.h"
#include "tests/net_engine/NetPump.h"

using engine::WebRequest;
using engine::WebRequestResult;
using sim::server::Answer;
using sim::server::GameServer;

namespace {

const std::string kToken = "sim-test-token";

// The ordered JSON type keeps the fields as they were sent, which the tests of field order need.
// The request is kept so that a test can also see the transport result and the raw text.
struct Reply {
    long status = 0;
    nlohmann::ordered_json body;  // null when the body is no JSON
    WebRequest::Ptr request;
};

class GameServerTest : public ::testing::Test {
protected:
    // The account comes first, so the token is known from the first request on.
    void SetUp() override {
        server_.AddAccount(kToken);
        server_.Start();
    }

    // A missing body or token differs from an empty one: nullopt sends no body or no Cookie header
    // at all, while an empty token still sends the header with nothing after the equals sign.
    Reply Call(const std::string& method, const std::string& path,
               std::optional<std::string> body = std::string("{}"),
               std::optional<std::string> token = kToken) {
        auto request = WebRequest::Create(method, server_.BaseUrl() + path, std::move(body));
        if (token) request->SetRequestHeader("Cookie", "auth_token=" + *token);
        nettest::SendAndWait(request);
        Reply reply;
        reply.status = request->ResponseCode();
        reply.request = request;
        // With exceptions turned off, text that is not JSON parses to a discarded value. Turning
        // that into null gives the tests one simple check.
        reply.body = nlohmann::ordered_json::parse(request->Text(), nullptr, false);
        if (reply.body.is_discarded()) reply.body = nullptr;
        return reply;
    }
    Reply Post(const std::string& path, std::optional<std::string> body = std::string("{}")) {
        return Call("POST", path, std::move(body));
    }

    GameServer server_;
};

// A complete, valid request. The error cases copy it and spoil one field each, so a refusal can
// only come from that field.
nlohmann::json ConfigReq() {
    return {{"source", {{"app_name", "com.example.tower"}, {"version", "1102"}}},
            {"key", "policy"},
            {"group", 1}};
}

TEST_F(GameServerTest, EveryAnswerIsAnEnvelope) {
    Reply r = Post("/zuv/building/common/switch", std::nullopt);
    ASSERT_EQ(r.status, 200);
    // Collected in the order of arrival, so this checks the sequence of the fields and not just
    // their presence.
    std::vector<std::string> keys;
    for (auto it = r.body.begin(); it != r.body.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"error_code", "msg", "result_message", "time_unix", "data"}));
    EXPECT_EQ(r.body["error_code"], 0);
    // Five seconds of slack cover the time between the server's stamp and this reading of the
    // clock.
    EXPECT_NEAR(r.body["time_unix"].get<int64_t>(), engine::Clock::UnixSeconds(), 5);
}

TEST_F(GameServerTest, CommonRoutesAnswerTheirRecords) {
    // 1: feedback, kept in the account.
    Reply feedback =
        Post("/selvarn/center/feedback/commit", R"({"phone_num":"","content":"很好玩","title":null})");
    EXPECT_EQ(feedback.body["error_code"], 0);
    // A hard assertion, since calling back() on an empty array is undefined.
    ASSERT_FALSE(server_.AccountState(kToken)->at("feedback").empty());
    EXPECT_EQ(server_.AccountState(kToken)->at("feedback").back()["content"], "很好玩");

    // 2: basic info, counted.
    Reply basic = Post("/zuv/center/account/basic-info/get", "{}");
    EXPECT_EQ(basic.body["error_code"], 0);
    EXPECT_EQ(basic.body["data"]["uid"], *server_.AccountUid(kToken));
    EXPECT_EQ(server_.AccountState(kToken)->at("basic_info_reports"), 1);

    // 3: the policy configuration.
    Reply config = Post("/zuv/common/v1/config", ConfigReq().dump());
    EXPECT_EQ(config.body["data"]["version"], 4);
    EXPECT_EQ(config.body["data"]["url"], server_.BaseUrl() + "/Jolvo/stackora/privacypolicy.html");
    // The page is fetched from the address just received and without a cookie, so it must be
    // served to callers with no token.
    auto page = nettest::SendAndWait(WebRequest::Get(config.body["data"]["url"].get<std::string>()));
    EXPECT_EQ(page->Result(), WebRequestResult::Success);
    EXPECT_NE(page->Text().find("隐私政策"), std::string::npos);

    // 4: a new player's red-packet common information, fields in record order.
    Reply info = Post("/zuv/building/common/index", std::nullopt);
    const auto& data = info.body["data"];
    std::vector<std::string> keys;
    for (auto it = data.begin(); it != data.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"uid", "version", "unlock_floor", "unlock_floor_v2", "unlock_worker",
                                        "new_user_award", "bubble_award", "gift_rain_s1", "gift_rain_s2",
                                        "gift_rain_s3", "gift_rain_s4", "sign_in", "gift_rain"}));
    EXPECT_EQ(data["uid"], *server_.AccountUid(kToken));
    EXPECT_EQ(data["new_user_award"]["got_award"], 0);
    EXPECT_GT(data["new_user_award"]["amount"].get<int>(), 0);
    EXPECT_EQ(data["unlock_floor_v2"]["reward_list"][1]["unlock_num"], 12);
    for (const char* act : {"unlock_floor", "unlock_floor_v2", "unlock_worker"}) {
        EXPECT_TRUE(data[act]["enable"]) << act;
        // A new player has collected nothing, so every reward row in all three activities starts
        // at zero.
        for (const auto& row : data[act]["reward_list"]) EXPECT_EQ(row["user_get_amount"], 0) << act;
    }
    const auto& signIn = data["sign_in"];
    EXPECT_EQ(signIn["today"], sim::server::ServerDay(engine::Clock::UnixSeconds()));
    // The week starts on the player's first day. Entry 0 is therefore today with status 0, and
    // entry 1 is a day still to come with status 3.
    EXPECT_EQ(signIn["sign_in_days"].size(), 7u);
    EXPECT_TRUE(signIn["sign_in_days"][0]["is_today"]);
    EXPECT_EQ(signIn["sign_in_days"][0]["status"], 0);
    EXPECT_EQ(signIn["sign_in_days"][1]["status"], 3);

    // 5: the personalisation switch turns over.
    EXPECT_EQ(Post("/zuv/building/common/switch", std::nullopt).body["data"]["personal_open"], false);
    EXPECT_EQ(server_.AccountState(kToken)->at("personal_open"), false);
}

TEST_F(GameServerTest, RequestsWithoutAKnownTokenAreRefused) {
    // The three cases are no cookie at all, an empty token and a token that belongs to nobody.
    for (const std::optional<std::string>& token :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("someone-else")}) {
        Reply r = Call("POST", "/zuv/building/common/index", std::nullopt, token);
        // The refusal travels inside the envelope, so the HTTP status stays 200 and a client has
        // to look at error_code.
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body["error_code"], sim::server::kInvalidToken) << token.value_or("(none)");
        EXPECT_TRUE(r.body["data"].is_null());
        EXPECT_FALSE(r.body["msg"].get<std::string>().empty());
    }
}

TEST_F(GameServerTest, BadRequestsGetErrorEnvelopes) {
    // Status and code are checked separately. A wrong method or an unknown path also changes the
    // HTTP status, to 405 or 404, while a faulty body is reported with status 200 and only an
    // error code.
    struct Case {
        std::string method;
        std::string path;
        std::optional<std::string> body;
        long status;
        int code;
    };
    nlohmann::json noKey = ConfigReq();
    noKey.erase("key");
    nlohmann::json groupText = ConfigReq();
    // The right value with the wrong type: the text "1" is not accepted where the number 1 is
    // required.
    groupText["group"] = "1";
    nlohmann::json noApp = ConfigReq();
    noApp["source"].erase("app_name");
    nlohmann::json otherKey = ConfigReq();
    // This request is well formed but names a configuration that does not exist, which has a code
    // of its own.
    otherKey["key"] = "ads";
    // The feedback cases show that content is required, that spaces alone do not count as content,
    // and that a phone number must be text.
    const std::vector<Case> cases = {
        {"GET", "/zuv/common/v1/config", std::nullopt, 405, sim::server::kMethodNotAllowed},
        {"POST", "/zuv/no/such/route", std::string("{}"), 404, sim::server::kNotFound},
        {"POST", "/zuv/common/v1/config", std::string("{\"key\":"), 200, sim::server::kBadRequest},
        {"POST", "/zuv/common/v1/config", std::string("[1,2]"), 200, sim::server::kBadRequest},
        {"POST", "/zuv/common/v1/config", std::nullopt, 200, sim::server::kBadRequest},
        {"POST", "/zuv/common/v1/config", noKey.dump(), 200, sim::server::kBadRequest},
        {"POST", "/zuv/common/v1/config", groupText.dump(), 200, sim::server::kBadRequest},
        {"POST", "/zuv/common/v1/config", noApp.dump(), 200, sim::server::kBadRequest},
        {"POST", "/zuv/common/v1/config", otherKey.dump(), 200, sim::server::kUnknownConfig},
        {"POST", "/selvarn/center/feedback/commit", std::string(R"({"phone_num":"1"})"), 200,
         sim::server::kBadRequest},
        {"POST", "/selvarn/center/feedback/commit", std::string(R"({"content":"  "})"), 200,
         sim::server::kBadRequest},
        {"POST", "/selvarn/center/feedback/commit", std::string(R"({"content":"x","phone_num":5})"), 200,
         sim::server::kBadRequest},
    };
    for (const auto& c : cases) {
        Reply r = Call(c.method, c.path, c.body);
        std::string label = c.method + " " + c.path + " " + c.body.value_or("(no body)");
        EXPECT_EQ(r.status, c.status) << label;
        ASSERT_TRUE(r.body.is_object()) << label;
        EXPECT_EQ(r.body["error_code"], c.code) << label;
    }
    // After the whole series the server must still be running and must accept the unspoiled
    // request.
    EXPECT_TRUE(server_.IsRunning());
    EXPECT_EQ(Post("/zuv/common/v1/config", ConfigReq().dump()).body["error_code"], 0);
}

TEST_F(GameServerTest, ScriptedAnswersComeFirstInOrder) {
    const std::string path = "/zuv/building/common/index";
    // Without a method the scripted answer fits any request to the path. It was queued first, so
    // it is used before the one meant for POST.
    server_.ScriptNext(path, Answer::Error(5, "", "r"));
    server_.ScriptNext("POST", path, Answer::Data({{"uid", "scripted"}}));
    server_.ScriptNext("GET", path, Answer::Data(1));  // another method: not used by the POSTs below

    Reply first = Post(path, std::nullopt);
    EXPECT_EQ(first.body["error_code"], 5);
    EXPECT_EQ(first.body["msg"], "");
    EXPECT_EQ(first.body["result_message"], "r");
    EXPECT_EQ(Post(path, std::nullopt).body["data"]["uid"], "scripted");
    // With the fitting scripts used up, the real route answers again. The GET answer was never
    // asked for, so one remains in the count.
    EXPECT_EQ(Post(path, std::nullopt).body["data"]["uid"], *server_.AccountUid(kToken));
    EXPECT_EQ(server_.ScriptedCount(), 1u);
}

TEST_F(GameServerTest, ScriptedBrokenAnswers) {
    const std::string path = "/zuv/building/no-such-route";  // scripting needs no route
    // By default a malformed answer is an HTML page sent with status 200, so only the failed parse
    // tells the client that something is wrong.
    server_.ScriptNext(path, Answer::Malformed());
    Reply html = Post(path, std::nullopt);
    EXPECT_EQ(html.status, 200);
    EXPECT_TRUE(html.body.is_null());
    EXPECT_NE(html.request->Text().find("<html>"), std::string::npos);

    server_.ScriptNext(path, Answer::Malformed("{\"error_code\":"));
    EXPECT_EQ(Post(path, std::nullopt).request->Text(), "{\"error_code\":");

    server_.ScriptNext(path, Answer::Empty());
    // An empty answer is still a completed exchange, unlike the closed connection below, which
    // surfaces as a transport error.
    Reply empty = Post(path, std::nullopt);
    EXPECT_EQ(empty.request->Result(), WebRequestResult::Success);
    EXPECT_TRUE(empty.request->Text().empty());

    server_.ScriptNext(path, Answer::Close());
    EXPECT_EQ(Post(path, std::nullopt).request->Result(), WebRequestResult::ConnectionError);

    // Normal() adds only the delay and leaves the answer to the usual routing.
    server_.ScriptNext(path, Answer::Normal().Delay(0.2));
    auto started = std::chrono::steady_clock::now();
    Reply late = Post(path, std::nullopt);
    // Slightly under the 0.2 seconds asked for, to allow for timer rounding. The steady clock is
    // not touched by changes to the game's clock.
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.19);
    EXPECT_EQ(late.status, 404);  // the route itself answers, after the delay
    EXPECT_EQ(late.body["error_code"], sim::server::kNotFound);
}

TEST_F(GameServerTest, StopInterruptsADelayedAnswer) {
    server_.ScriptNext("/slow", Answer::Data(1).Delay(30));
    auto request = WebRequest::Get(server_.BaseUrl() + "/slow")->Send();
    // Waits until the server has the request, so that Stop() meets an answer already being delayed
    // rather than one that has not arrived.
    nettest::PumpUntil([&] { return server_.LastRequest("/slow").has_value(); }, 5);
    auto started = std::chrono::steady_clock::now();
    server_.Stop();
    // Far less than the 30 seconds of delay, so finishing within this limit means that the wait
    // was cut short.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 5.0);
    nettest::PumpUntil([&] { return request->IsDone(); }, 5);
    EXPECT_TRUE(request->IsDone());
}

TEST_F(GameServerTest, DailyStateFollowsTheServerDay) {
    // The clock is frozen before the account is made again, so the start day and day0 cannot fall
    // on either side of midnight.
    engine::Clock::SetFixed(engine::Clock::UnixMillis());
    server_.RemoveAccount(kToken);
    server_.AddAccount(kToken);  // a player who starts today
    std::string day0 = sim::server::ServerDay(engine::Clock::UnixSeconds());
    // Asks the server anew at each call, so every result reflects the clock at that moment.
    auto signIn = [&] { return Post("/zuv/building/common/index", std::nullopt).body["data"]["sign_in"]; };

    engine::Clock::Advance(86400 * 1000LL);
    auto next = signIn();
    EXPECT_EQ(next["today"], sim::server::DayAfter(day0, 1));
    EXPECT_EQ(next["sign_in_days"][0]["status"], 1);  // missed: open to a make-up sign-in
    EXPECT_FALSE(next["sign_in_days"][0]["is_today"]);
    EXPECT_TRUE(next["sign_in_days"][1]["is_today"]);
    EXPECT_EQ(next["sign_in_days"][1]["status"], 0);

    engine::Clock::Advance(7 * 86400 * 1000LL);
    auto later = signIn();
    EXPECT_EQ(later["period_num"], 2);
    // The clock is now 1 + 7 = 8 days past day0. The first seven-day period covered days 0 to 6,
    // and the next starts on the day the player is seen again, so it begins on day 8 and not on
    // day 7.
    EXPECT_EQ(later["sign_in_start_day"], sim::server::DayAfter(day0, 8));
    EXPECT_TRUE(later["sign_in_days"][0]["is_today"]);
    // The clock is global, so the fixed time would otherwise carry over into later tests.
    engine::Clock::UseSystem();
}

TEST(GameServerRoutes, ARefusedCallLeavesTheAccountAsItWas) {
    GameServer server;
    server.Routes().Add(
        {"POST", "/test/half-done", sim::server::BodyKind::None, [](sim::server::RouteContext& ctx) {
             // The route changes the state and even marks it as changed before it fails, so the
             // old balance can only survive if the server drops the changes of a route that
             // throws.
             ctx.State()["cash_fen"] = 999;
             ctx.MarkChanged();
             throw sim::server::RouteError(7, "not enough");
             // Never reached, but it gives the lambda its return type. Without it the type would
             // be deduced as void.
             return nlohmann::ordered_json();
         }});
    server.AddAccount(kToken);
    server.Start();
    auto request = WebRequest::Post(server.BaseUrl() + "/test/half-done", std::nullopt);
    request->SetRequestHeader("Cookie", "auth_token=" + kToken);
    nettest::SendAndWait(request);
    auto body = nlohmann::json::parse(request->Text());
    EXPECT_EQ(body["error_code"], 7);
    EXPECT_EQ(body["msg"], "not enough");
    EXPECT_EQ(server.AccountState(kToken)->at("cash_fen"), 0);
}

TEST(GameServerPersistence, StateSurvivesARestartAndABadFileIsLeftAlone) {
    auto dir = std::filesystem::temp_directory_path() / ("game-server-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "state.json";
    std::string uid;
    {
        // Never started and never flushed here: the file is read only after the block has ended
        // this server's life.
        GameServer first;
        first.SetPersistenceFile(file);
        uid = first.AddAccount(kToken);
        first.UpdateAccountState(kToken, [](nlohmann::ordered_json& s) { s["cash_fen"] = 1234; });
    }
    std::string text = *engine::File::ReadText(file);
    EXPECT_EQ(text.find(kToken), std::string::npos) << "tokens are not stored in clear";
    {
        GameServer second;
        second.SetPersistenceFile(file);
        // The token is found again without adding the account, although the file does not contain
        // it in clear.
        EXPECT_EQ(second.AccountUid(kToken), uid);
        EXPECT_EQ(second.AccountState(kToken)->at("cash_fen"), 1234);
        EXPECT_NE(second.AddAccount("another"), uid);
    }
    engine::File::WriteAtomic(file, "{\"accounts\": [");
    GameServer third;
    // Loading a damaged file must throw and leave the bytes as they are, so that the data can
    // still be recovered.
    EXPECT_THROW(third.SetPersistenceFile(file), std::runtime_error);
    EXPECT_EQ(*engine::File::ReadText(file), "{\"accounts\": [");
    std::filesystem::remove_all(dir);
}

// The withdraw state read back from the file (its numbers come back unsigned) keeps the active value, the
// day's counts and the order numbering.
TEST(GameServerPersistence, TheWithdrawStateSurvivesARestart) {
    auto dir = std::filesystem::temp_directory_path() / ("game-server-cash-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "state.json";
    // A helper of its own, because these tests run several servers in turn and do not use the
    // fixture's. Text that is not JSON gives a discarded value, which the is_object() check
    // catches.
    auto post = [](GameServer& server, const char* path, const std::string& body) {
        auto request = WebRequest::Create("POST", server.BaseUrl() + path, body);
        request->SetRequestHeader("Cookie", "auth_token=" + kToken);
        nettest::SendAndWait(request);
        return nlohmann::json::parse(request->Text(), nullptr, false);
    };
    {
        GameServer first;
        first.SetPersistenceFile(file);
        first.AddAccount(kToken);
        first.Start();
        post(first, sim::server::kCashTaskPath, R"({"task_id": "watch_ad"})");
        // Sets numbers that differ from those of a new account, so that a reload which fell back
        // to defaults would be noticed.
        first.UpdateAccountState(kToken, [](nlohmann::ordered_json& s) {
            s["cash"]["next_order"] = 5;
            s["cash"]["withdrawals_today"] = 2;
        });
        first.Stop();
    }
    GameServer second;
    second.SetPersistenceFile(file);
    second.Start();
    auto info = post(second, sim::server::kWithdrawInfoPath, "{}");
    ASSERT_TRUE(info.is_object()) << info;
    // The ticket number is the active score divided by a hundred: the one task done before the
    // restart left 150, which reads as 1.5.
    EXPECT_DOUBLE_EQ(info["data"]["ticket_num"].get<double>(), 1.5);
    auto state = second.AccountState(kToken);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->at("cash").at("active_score"), 150);
    EXPECT_EQ(state->at("cash").at("next_order"), 5);
    EXPECT_EQ(state->at("cash").at("withdrawals_today"), 2);
    EXPECT_EQ(state->at("cash").at("tasks_today").at("watch_ad"), 1);
    second.Stop();
    std::filesystem::remove_all(dir);
}

// The inode of a file: WriteAtomic gives a rewritten file a new one.
ino_t Inode(const std::filesystem::path& file) {
    struct stat st {};
    // Zero stands for a file that cannot be examined, which is why the test first asserts that its
    // starting value is not zero.
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

class GameServerStateFileTest : public GameServerTest {
protected:
    // The file is set before the base class adds the account and starts the server, so the new
    // account is part of what gets saved. The base version has to be called explicitly, since the
    // test framework runs only this override.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("game-server-file-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        server_.SetPersistenceFile(dir_ / "state.json");
        GameServerTest::SetUp();
    }
    void TearDown() override {
        // The server stops before its directory goes, so it cannot write there afterwards.
        server_.Stop();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(GameServerStateFileTest, TheStateFileIsWrittenOnlyAfterAChange) {
    const auto file = dir_ / "state.json";
    // Writes out the change made by adding the account, so the inode taken next is a settled
    // starting point.
    server_.Flush();
    ino_t start = Inode(file);
    ASSERT_NE(start, 0u);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Post("/zuv/building/common/index", std::nullopt).body["error_code"], 0);
    ASSERT_EQ(Post("/zuv/common/v1/config", ConfigReq().dump()).body["error_code"], 0);
    server_.Flush();
    EXPECT_EQ(Inode(file), start) << "reads leave the file alone";

    Reply r = Post("/selvarn/center/feedback/commit", R"({"content":"好玩","phone_num":""})");
    ASSERT_EQ(r.body["error_code"], 0) << r.body.dump();
    server_.Flush();
    // A new inode shows that the file was written again after the feedback, and the search below
    // shows that the new text is in it.
    EXPECT_NE(Inode(file), start);
    EXPECT_NE(engine::File::ReadText(file)->find("好玩"), std::string::npos);
}

TEST_F(GameServerTest, IdleConnectionsDoNotHoldUpOtherRequests) {
    // Connections that never send a byte, held open longer than any load can delay the request.
    server_.Stop();
    // Set while the server is stopped. A minute is far longer than the request should take, so no
    // idle connection can time out and free the server during the test.
    server_.SetReadTimeout(std::chrono::seconds(60));
    server_.Start();
    std::vector<int> idle;
    for (int i = 0; i < 50; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(server_.Port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        idle.push_back(fd);
    }
    Reply r = Post("/zuv/building/common/index", std::nullopt);
    EXPECT_EQ(r.body["error_code"], 0);
    // Served while every idle connection is still open: it waited for none of them to time out.
    int closed = 0;
    for (int fd : idle) {
        char byte;
        // A non-blocking read tells the cases apart: an open, silent connection fails with EAGAIN
        // or EWOULDBLOCK, while 0 means that the server closed it. Anything but the first counts
        // as closed.
        ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        closed += n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        ::close(fd);
    }
    EXPECT_EQ(closed, 0);
}

TEST(LocalGameServer, ADamagedStateFileIsKeptAsideAndTheServerStartsFresh) {
    auto dir = std::filesystem::temp_directory_path() / ("local-server-" + std::to_string(::getpid()));
    // Clears what an earlier test in the same process may have left under this name, since a
    // second set-aside copy would spoil the count below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Paths::SetPersistentData(dir);
    const std::string damaged = "{\"accounts\": {\"x\": 7";
    engine::File::WriteAtomic(dir / "local-server.json", damaged);
    {
        auto server = sim::server::StartLocalGameServer();
        ASSERT_TRUE(server && server->IsRunning());
        // Starting the local server publishes its address in the configuration, which is why the
        // test resets the configuration at the end.
        EXPECT_EQ(engine::Config::GetString("server.production"), server->BaseUrl());
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The rest of the name varies and is left open.
            if (entry.path().filename().string().rfind("local-server.json.corrupt-", 0) != 0) continue;
            ++aside;
            EXPECT_EQ(*engine::File::ReadText(entry.path()), damaged);
        }
        EXPECT_EQ(aside, 1);
        // The damaged file has been replaced under its old name, so the fresh state must already
        // be on disk while the server is running.
        auto fresh =
            nlohmann::json::parse(*engine::File::ReadText(dir / "local-server.json"), nullptr, false);
        EXPECT_TRUE(fresh.is_object() && fresh.contains("accounts"));
    }
    engine::Config::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
