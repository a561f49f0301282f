// The local game server holds to what a real one enforces: a countdown slot pays once, a level award
// pays only for floors the account built, and state no account could hold is refused when it is loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/StoreNotice.h"
#include "engine/net/WebRequest.h"
#include "sim/server/CashProfitRoutes.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/GameServer.h"
#include "sim/server/LocalServer.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/net_engine/NetPump.h"
#include "tests/support/Harness.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::WebRequest;
using sim::server::GameServer;

const std::string kToken = "rules-test-token";

// The error code of an answer's envelope; -1 for no envelope.
int CodeOf(const std::string& text) {
    Json body = Json::parse(text, nullptr, false);
    return body.is_object() ? body.value("error_code", -1) : -1;
}

class LocalServerRulesTest : public ::testing::Test {
protected:
    LocalServerRulesTest() {
        engine::Clock::SetFixed(engine::Clock::UnixMillis());
        server_.AddAccount(kToken);
        server_.Start();
    }
    ~LocalServerRulesTest() override { engine::Clock::UseSystem(); }

    WebRequest::Ptr Request(const std::string& path, const Json& body) {
        auto request = WebRequest::Create("POST", server_.BaseUrl() + path, body.dump());
        request->SetRequestHeader("Cookie", "auth_token=" + kToken);
        return request;
    }
    // The answer's error code (0: paid).
    int Post(const std::string& path, const Json& body = Json::object()) {
        return CodeOf(nettest::SendAndWait(Request(path, body))->Text());
    }
    int Cash() { return server_.AccountState(kToken)->value("cash_fen", -1); }

    GameServer server_;
};

// Identical claims sent at once take one slot; the next slot opens after its wait, and the day has three.
// (Twenty at once: more connections than that at a time overflow the local server's listen queue.)
TEST_F(LocalServerRulesTest, ACountdownSlotPaysOnce) {
    const int kClaims = 20;
    std::vector<WebRequest::Ptr> claims;
    for (int i = 0; i < kClaims; ++i) claims.push_back(Request(sim::server::kCountdownPath, Json::object()));
    for (auto& claim : claims) claim->Send();
    ASSERT_TRUE(nettest::PumpUntil(
        [&] {
            for (auto& claim : claims)
                if (!claim->IsDone()) return false;
            return true;
        },
        60));
    int paid = 0;
    for (auto& claim : claims) {
        int code = CodeOf(claim->Text());
        paid += code == 0;
        if (code != 0) {
            EXPECT_EQ(code, sim::server::kRedPacketClaimed) << claim->Error();
        }
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Cash(), sim::server::kCountdownFen);

    engine::Clock::Advance(179 * 1000);
    EXPECT_EQ(Post(sim::server::kCountdownPath), sim::server::kRedPacketClaimed)
        << "the second wait is 180 s";
    engine::Clock::Advance(1000);
    EXPECT_EQ(Post(sim::server::kCountdownPath), 0);
    engine::Clock::Advance(300 * 1000);
    EXPECT_EQ(Post(sim::server::kCountdownPath), 0);
    engine::Clock::Advance(3600 * 1000);
    EXPECT_EQ(Post(sim::server::kCountdownPath), sim::server::kRedPacketLimit) << "three a day";
    EXPECT_EQ(Cash(), 3 * sim::server::kCountdownFen);
}

// A fresh account at floor 0 gets no level-3 award; three floors reported, it does.
TEST_F(LocalServerRulesTest, ALevelAwardPaysOnlyForFloorsTheAccountBuilt) {
    const Json claim = {{"level", 3}, {"enable_double", false}};
    EXPECT_EQ(Post(sim::server::kProfitLimitAwardPath, claim), sim::server::kProfitLevelNotReached);
    EXPECT_EQ(Cash(), 0);
    for (int floor = 0; floor < 2; ++floor)
        EXPECT_EQ(Post(sim::server::kCashTaskPath, {{"task_id", "build_new_floor"}}), 0);
    EXPECT_EQ(Post(sim::server::kProfitLimitAwardPath, claim), sim::server::kProfitLevelNotReached);
    EXPECT_EQ(Post(sim::server::kCashTaskPath, {{"task_id", "build_new_floor"}}), 0);
    EXPECT_EQ(Post(sim::server::kProfitLimitAwardPath, claim), 0);
    EXPECT_EQ(Cash(), 30);
}

// The local server started on the data folder, with its state file as a test wrote it.
class LocalServerStartTest : public ::testing::Test {
protected:
    LocalServerStartTest() {
        engine::Paths::SetPersistentData(data_.Path());
        engine::StoreNotice::Clear();
    }
    ~LocalServerStartTest() override {
        engine::Config::Reset();
        engine::StoreNotice::Clear();
    }
    std::filesystem::path File() const { return data_.Path() / "local-server.json"; }
    int Aside(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data_.Path()))
            n += entry.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }

    test::TempDir data_;
};

TEST_F(LocalServerStartTest, AnImpossiblePortStopsTheStart) {
    engine::Config::Set("sim.server.port", "70000");
    try {
        sim::server::StartLocalGameServer();
        ADD_FAILURE() << "started on port 70000";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("sim.server.port 70000 is no port"), std::string::npos)
            << e.what();
    }
}

// Each value no account could hold is refused with a log line, the file as it was kept beside it; the
// rest of the account stays, and every withdraw works again.
TEST_F(LocalServerStartTest, StateOfTheWrongKindIsRefusedAndKept) {
    const struct {
        const char* field;
        Json value;
        Json replaced;  // what the account holds afterwards; null: the field is gone
    } cases[] = {
        {"cash_fen", -100, 0},   {"cash_fen", 1e300, 0},         {"wx_openid", 12345, nullptr},
        {"lottery", 5, nullptr}, {"welfare", "broken", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        std::filesystem::remove_all(data_.Path());
        std::filesystem::create_directories(data_.Path());
        {
            GameServer first;
            first.SetPersistenceFile(File());
            first.AddAccount(kToken);
            first.UpdateAccountState(kToken, [&](Json& s) {
                s["created_at"] = 1234;
                s[c.field] = c.value;
            });
        }
        test::LogCapture logs;
        auto server = sim::server::StartLocalGameServer();
        Json state = *server->AccountState(kToken);
        EXPECT_TRUE(logs.Contains(std::string(c.field) + " " + c.value.dump().substr(0, 10)));
        EXPECT_EQ(Aside("local-server.json.refused-"), 1);
        EXPECT_EQ(state.value("created_at", 0), 1234) << "the rest of the account stays";
        if (c.replaced.is_null()) {
            EXPECT_TRUE(!state.contains(c.field) || state[c.field].is_object()) << state[c.field].dump();
        } else {
            EXPECT_EQ(state[c.field], c.replaced);
        }
        auto request = WebRequest::Create("POST", server->BaseUrl() + sim::server::kWithdrawInfoPath, "{}");
        request->SetRequestHeader("Cookie", "auth_token=" + kToken);
        nettest::SendAndWait(request);
        EXPECT_EQ(CodeOf(request->Text()), 0) << request->Text();
        EXPECT_FALSE(engine::StoreNotice::Take()) << "the account itself is kept";
    }
}

// A state file that cannot be read gives fresh accounts, and the player is told, once.
TEST_F(LocalServerStartTest, FreshAccountsAfterADamagedFileAreToldOnce) {
    engine::File::WriteAtomic(File(), "{\"accounts\": {\"x\": 7");
    sim::server::StartLocalGameServer();
    EXPECT_EQ(Aside("local-server.json.corrupt-"), 1);
    ASSERT_TRUE(engine::StoreNotice::Take());
    EXPECT_FALSE(engine::StoreNotice::Take());
    sim::server::StartLocalGameServer();
    EXPECT_FALSE(engine::StoreNotice::Take()) << "the next start finds a sound file";
}

}  // namespace
