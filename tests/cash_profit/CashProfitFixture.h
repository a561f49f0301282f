#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Network.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cash/CashProfitApi.h"
#include "game/cash/CashProfitController.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/net/ApiException.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/server/CashProfitRoutes.h"
#include "sim/server/GameServer.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace cashprofit {

using test::UsageCount;
using Json = nlohmann::ordered_json;
using game::CashProfitApi;
using game::CashProfitController;
using sim::android::PlatformRecord;
using sim::android::Script;

// The real game scene of a player past the guide, with the local game server (all its routes).
class CashProfitTest : public ::testing::Test {
protected:
    CashProfitTest() {
        test::Harness::Options options;
        options.localServer = true;
        h = std::make_unique<test::Harness>(options);
        test::StoreGuideFinished();
        ScriptSwitches();
    }
    // The dialogs without their native ad; the entry on the main screen, not the bottom bar.
    static void ScriptSwitches() { Script::Set("ab", {{"cash_profit_ad", "0"}, {"share_location", "0"}}); }
    // Loads the game scene as the start-up does and waits for the start-up's profit-cat calls.
    void Boot() {
        PlatformRecord::Clear();
        game::BuildGameLogic::Instance().LoadGame();
        game::DataSourceLoader::Instance().PreLoadSourceAtlas();
        engine::SceneManager::LoadSceneNow("Game");
        h->Frames(2);
        ASSERT_TRUE(Settle());
    }
    // The program started again on the same data folder `seconds` later.
    void Restart(double seconds) {
        h->Restart(seconds);
        ScriptSwitches();
        Boot();
    }

    // Runs frames until `done` holds, for up to `seconds` of real time (server answers take real time).
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::RunUntil(*h, done, seconds);
    }
    // Until no profit-cat call is in flight and the task queue is empty.
    bool Settle() {
        return RunUntil([] {
            const auto& c = CashProfitController::GetInstance();
            return !CashProfitApi::IsQueryInfo && !CashProfitApi::IsDoTask && !CashProfitApi::IsGetFuCat &&
                   !CashProfitApi::IsConvertProfitCat && !CashProfitApi::IsGetLimitAward && !c.Requesting() &&
                   c.QueuedTasks().empty();
        });
    }

    sim::server::GameServer& server() { return *h->Server(); }
    static std::string Token() { return Script::ConfiguredToken(); }
    // The account's profit-cat part on the server, changed under its lock.
    void Account(const std::function<void(Json& account, Json& profit)>& change) {
        int64_t now = engine::Clock::UnixSeconds();
        ASSERT_TRUE(server().UpdateAccountState(
            Token(), [&](Json& account) { change(account, sim::server::CashProfitState(account, now)); }));
    }
    Json AccountState() { return *server().AccountState(Token()); }
    // The task ids of the do-task requests, in arrival order.
    std::vector<std::string> TaskRequests() {
        std::vector<std::string> ids;
        for (const auto& r : server().Requests())
            if (r.path == sim::server::kProfitDoTaskPath)
                ids.push_back(Json::parse(r.body).value("task_id", ""));
        return ids;
    }
    size_t Requests(std::string_view path) {
        size_t n = 0;
        for (const auto& r : server().Requests()) n += r.path == path;
        return n;
    }

    static CashProfitController& cat() { return CashProfitController::GetInstance(); }
    static game::UIManager& ui() { return game::UIManager::GetInstance(); }
    template <class W>
    static W* Window(const std::string& id) {
        auto it = ui().uiCache.find(id);
        if (it == ui().uiCache.end() || !it->second) return nullptr;
        return dynamic_cast<W*>(it->second.Get());
    }
    static bool Showing(const std::string& id) { return ui().IsWindowShowing(id); }
    static std::string TextOf(engine::SceneObject* o) {
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : std::string("<no text>");
    }
    static std::vector<std::pair<std::string, std::string>> LastPairs(const std::string& path) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& e : PlatformRecord::UsageEvents())
            if (e.path == path) pairs = e.pairs;
        return pairs;
    }

    std::unique_ptr<test::Harness> h;
};

}  // namespace cashprofit
