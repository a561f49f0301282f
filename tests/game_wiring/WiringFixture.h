#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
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
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"
#include "tests/support/TowerSaves.h"

namespace wiring {

// The program as it starts: every component registered as the program registers them, the simulated
// Android side, the local game server, and the start scene "Entry" leading into "Game". The player has
// agreed and finished the guide, so the game scene runs free.
class WiringTest : public ::testing::Test {
protected:
    void Boot() {
        h = std::make_unique<test::Harness>(test::Harness::Options{.scene = "", .localServer = true});
        test::StoreAgreement();
        test::StoreGuideFinished();
    }

    // From the start scene into the running game scene.
    void StartGame() {
        engine::SceneManager::LoadSceneNow("Entry");
        ASSERT_TRUE(StepUntil([this] { return h->Find("GameLifecycle") && h->Find("Canvas/MainUI"); }))
            << "the game scene loads";
        h->Step(1.0);
        game::GuideManager* guide = game::GuideManager::Instance();
        ASSERT_FALSE(guide && guide->isInGuide);
    }

    // A tower with one floor in business saved, then a new run `away` seconds later.
    void SaveTowerAndComeBack(double away) {
        ASSERT_TRUE(test::SaveTowerInBusiness(1));
        h->Restart(away);
    }

    // Runs frames until `done` holds, for up to `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::StepUntil(*h, done, seconds);
    }

    static game::UIManager& UI() { return game::UIManager::GetInstance(); }

    std::unique_ptr<test::Harness> h;
};

}  // namespace wiring
