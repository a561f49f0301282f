/*
 * Runs the red-packet core inside a test harness, with or without a local game server, and gives
 * tests both sides of the data to compare. The client's common-info record is kept as JSON text in
 * the engine settings, where StoreInfo plants one and StoredInfo reads it back; Row, Activity and
 * Capped build its parts. Tests start an asynchronous call, then let RunUntil run the harness
 * until a callback has set a local variable. In ServerTest, FetchInfo fills the record from the
 * server, and Account shows the server's own state.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>

#include "engine/io/Settings.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashController.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "tests/support/DialogStage.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace rpcore {

using Json = nlohmann::ordered_json;
using game::RedPacketApi;
using game::RedPacketController;
using Type = game::RedPacketController::RedPacketType;

inline RedPacketController& rp() {
    return RedPacketController::GetInstance();
}

inline void StoreInfo(const Json& info) {
    engine::Settings::SetString(RedPacketController::KEY_RED_PACKET_COMMON_INFO, info.dump());
}

// Gives a null Json when nothing is stored, so two reads can be compared even without a record.
// Text that is not JSON makes parse throw.
inline Json StoredInfo() {
    std::string text = engine::Settings::GetString(RedPacketController::KEY_RED_PACKET_COMMON_INFO);
    return text.empty() ? Json() : Json::parse(text);
}

// A got of 0 means the row is unclaimed. Row(9, 10) is floor or level 9, paying 10, not yet taken.
inline Json Row(int unlockNum, int amount, int got = 0, bool enableDouble = false) {
    return {{"unlock_num", unlockNum},
            {"enable_double", enableDouble},
            {"amount", amount},
            {"user_get_amount", got}};
}

// Both totals stay 0 whatever the rows hold, so they are not a sum of the rows' amounts.
inline Json Activity(bool enable, Json rows) {
    return {
        {"enable", enable}, {"max_user_get_amount", 0}, {"total_user_get_amount", 0}, {"reward_list", rows}};
}

// The used count comes first: Capped(1, 3) has total_num 1 out of total_max_num 3.
inline Json Capped(int used, int max) {
    return {{"total_max_num", max}, {"total_num", used}};
}

// The shared dialog stage on the harness; the red-packet core and dialogs registered; every red-packet flag
// and singleton fresh.
class CoreTest : public ::testing::Test {
protected:
    explicit CoreTest(bool localServer = false) {
        // The server is chosen in the options because the harness takes them when it is built. The
        // stage is built after the harness, and one frame is run before the test body starts.
        test::Harness::Options options;
        options.localServer = localServer;
        harness = std::make_unique<test::Harness>(options);
        test::DialogStage::Build();
        harness->Frames(1);
    }

    // The parameters the red-packet dialog `id` was last shown with; none when it is not showing.
    static std::optional<game::ParamMap> ShownParams(const std::string& id) {
        auto& ui = game::UIManager::GetInstance();
        if (!ui.IsWindowShowing(id)) return std::nullopt;
        auto it = ui.uiCache.find(id);
        // A window can be showing without a usable cache entry, so a missing or null one also ends
        // as none.
        if (it == ui.uiCache.end() || !it->second) return std::nullopt;
        const game::ParamMap* map = game::AsParamMap(it->second->paramData);
        if (!map) return std::nullopt;
        // Returned as a copy, so a test can still read the parameters after the dialog has closed.
        return *map;
    }
    static void CloseAll() {
        auto& ui = game::UIManager::GetInstance();
        for (const char* id : {"ALertUI/RedPacketNewDialog", "ALertUI/RedPacketDialog"}) ui.CloseDialog(id);
    }

    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::RunUntil(*harness, done, seconds);
    }

    std::unique_ptr<test::Harness> harness;
};

// The same with the local game server.
class ServerTest : public CoreTest {
protected:
    ServerTest() : CoreTest(true) {}

    // Valid only because the constructor above asked for a server.
    sim::server::GameServer& server() { return *harness->Server(); }
    static std::string Token() { return sim::android::Script::ConfiguredToken(); }

    // A snapshot by value: call it again after a claim to see the new state.
    Json Account() { return *server().AccountState(Token()); }
    void ChangeAccount(const std::function<void(Json&)>& change) {
        ASSERT_TRUE(server().UpdateAccountState(Token(), change));
    }
    // Counts the requests logged for exactly this path, including those sent before the step under
    // test.
    size_t Requests(std::string_view path) {
        size_t n = 0;
        for (const auto& r : server().Requests())
            if (r.path == path) ++n;
        return n;
    }

    // The stored common information fetched from the server.
    void FetchInfo() {
        // The callback writes to these locals, so the function waits for done before it returns.
        // Having ok apart from done tells a failed query from one that never ended.
        bool done = false, ok = false;
        ASSERT_TRUE(RedPacketApi::QueryCommonInfo([&](bool success, auto) {
            done = true;
            ok = success;
        }));
        ASSERT_TRUE(RunUntil([&] { return done; }));
        ASSERT_TRUE(ok);
    }
};

}  // namespace rpcore
