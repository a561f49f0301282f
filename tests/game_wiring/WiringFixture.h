#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/EngineModules.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/GameRegistration.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/net/CommonConfigManager.h"
#include "game/platform/RouteHelper.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "sim/android/Script.h"
#include "tests/support/GameState.h"
#include "tests/support/Harness.h"
#include "tests/support/TowerSaves.h"

namespace wiring {

// The program as it starts: every component registered as the program registers them, the simulated
// Android side, the local game server, and the start scene "Entry" leading into "Game". The player has
// agreed and finished the guide, so the game scene runs free.
class WiringTest : public ::testing::Test {
protected:
    ~WiringTest() override {
        if (HasFailure() && h)
            for (const std::string& line : h->Logs().Errors()) std::cout << "  log: " << line << "\n";
    }

    void Boot() {
        engine::InstallModules();
        game::RegisterComponents();
        h = std::make_unique<test::Harness>(test::Harness::Options{.scene = "", .localServer = true});
        // First asked for here, once the Android side is there (it keeps the route objects it finds).
        game::RouteHelper::GetInstance().isProcessingPush = false;
        engine::Settings::SetInt("KEY_AGREEMENT",
                                 game::CommonConfigManager::GetInstance().commonConfigWithFallback().version);
        engine::Settings::SetInt("IsGuideFinishKey", 1);
    }

    // From the start scene into the running game scene.
    void StartGame() {
        engine::SceneManager::LoadSceneNow("Entry");
        ASSERT_TRUE(RunUntil([this] { return h->Find("GameLifecycle") && h->Find("Canvas/MainUI"); }))
            << "the game scene loads";
        h->Step(1.0);
        game::GuideManager* guide = game::GuideManager::Instance();
        ASSERT_FALSE(guide && guide->isInGuide);
    }

    // A tower with one floor in business saved, then a new run `away` seconds later.
    void SaveTowerAndComeBack(double away) {
        ASSERT_TRUE(test::SaveTowerInBusiness(1));
        h->Restart(away);
        test::ResetGameProcess();
    }

    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / test::Harness::kFrame) && !done(); ++i) h->Frames(1);
        return done();
    }

    static game::UIManager& UI() { return game::UIManager::GetInstance(); }

    std::unique_ptr<test::Harness> h;
};

}  // namespace wiring
