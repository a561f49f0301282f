/*
 * Base for the lottery tests: it loads the game scene against the local server and gives a test
 * its handles on the server's account, the controller's cached page and the refresh events. A test
 * boots first, starts listening if it wants events, changes the account where needed, then calls
 * the API and compares the three.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "game/GameRegistration.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/lottery/Lottery.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryController.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "sim/android/LotteryClasses.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "sim/server/LotteryRoutes.h"
#include "tests/support/GameState.h"
#include "tests/support/Harness.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/Probes.h"

namespace lottery {

using Json = nlohmann::ordered_json;
using game::LotteryApi;
using game::LotteryConst;
using game::LotteryController;
using sim::android::LotterySim;
using sim::android::Script;
using sim::server::Answer;

// The real game scene of a player past the guide, with the local game server and the simulated Java
// lottery module; the start-up's page-info query has been answered.
class LotteryTest : public test::PastGuideGameTest {
protected:
    // Waits for the start-up's own page query, so that its answer cannot replace the cached page
    // or add a refresh in the middle of a test.
    void Boot() {
        LoadGameScene();
        h->Frames(2);
        ASSERT_TRUE(RunUntil([] { return ctl().lotteryPageInfo().has_value(); }))
            << "the start-up's page info";
        h->Frames(2);
    }

    sim::server::GameServer& server() { return *h->Server(); }
    // An empty path counts all recorded requests; otherwise the path must match exactly, and each
    // match adds 1.
    size_t Requests(std::string_view path = {}) {
        size_t n = 0;
        for (const auto& r : server().Requests()) n += path.empty() || r.path == path;
        return n;
    }
    // The account's lottery part on the server, changed under its lock.
    void Account(const std::function<void(Json& lottery)>& change) {
        // Changes the server's side only: the cached page keeps its old values until a later
        // answer is merged into it.
        int64_t now = engine::Clock::UnixSeconds();
        ASSERT_TRUE(server().UpdateAccountState(Script::ConfiguredToken(), [&](Json& account) {
            change(sim::server::LotteryState(account, now));
        }));
    }

    static LotteryController& ctl() { return LotteryController::GetInstance(); }

    // The actions of "Event:LotteryInfoRefresh", in order.
    void ListenToRefresh() {
        game::EventManager::Instance().AddEventListener(
            game::BuildGameDefine::EVENT_LOTTERY_INFO_REFRESH, [this](const game::EventArgs* e) {
                auto* args = game::EventArgs::As<game::LotteryRefreshEventArgs>(e);
                // An event without the expected arguments is recorded too, so it shows up in a
                // comparison instead of vanishing.
                refreshes.push_back(args ? args->action : "<no args>");
            });
    }

    // Grows until a test clears it, so a test that compares case by case has to empty it before
    // each one.
    std::vector<std::string> refreshes;
};

}  // namespace lottery
