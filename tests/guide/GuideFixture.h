#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/GameRegistration.h"
#include "game/cash/CashController.h"
#include "game/features/GuideManager.h"
#include "game/features/GuideMask.h"
#include "game/features/InvestmentManager.h"
#include "game/features/Superman.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/WorkShopManager.h"
#include "game/redpacket/RedCashValueManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/DataSourceLoader.h"
#include "game/tower/FloorcontentSData.h"
#include "game/welfare/AchievemrntManager.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/support/GameState.h"
#include "tests/support/Harness.h"

namespace guidetest {

using game::GuideManager;
using game::GuideStep;
using sim::android::PlatformRecord;
using sim::android::Script;

inline GuideManager& Guide() {
    GuideManager* g = GuideManager::Instance();
    EXPECT_TRUE(g);
    return *g;
}

using ::test::ResetGameProcess;

// Every component class of the game.
inline void RegisterAll() {
    engine::InstallModules();
    game::RegisterComponents();
}

// The real game scene with the guide in it, on a fresh data folder (a new player), without the local
// game server unless asked for. The A/B arm is chosen before Boot.
class GuideTest : public ::testing::Test {
protected:
    explicit GuideTest(bool localServer = false) : h(test::Harness::Options{.localServer = localServer}) {
        RegisterAll();
    }
    ~GuideTest() override {
        if (HasFailure())
            for (const std::string& line : h.Logs().Errors()) std::cout << "  log: " << line << "\n";
    }

    static void SetNewArm(bool on) {
        if (on)
            Script::Set("ab", {{"guide_step_type", "1"}});
        else
            Script::Remove("ab");
    }

    // Loads the game scene as the start-up does and runs `frames` frames.
    void Boot(int frames = 2) {
        PlatformRecord::Clear();
        game::BuildGameLogic::Instance().LoadGame();
        game::DataSourceLoader::Instance().PreLoadSourceAtlas();
        engine::SceneManager::LoadSceneNow("Game");
        h.Frames(frames);
    }
    // A restart of the program `seconds` later on the same data folder; the A/B arm stays.
    void Restart(double seconds = 60) {
        h.Restart(seconds);
        game::EventManager::Instance().Dispose();
        ResetGameProcess();
        RegisterAll();
        Boot();
    }

    static std::optional<GuideStep> Current() {
        GuideManager* g = GuideManager::Instance();
        if (!g || !g->_currentGuide) return std::nullopt;
        return g->_currentGuide->guideStep;
    }
    static int StoredIndex() { return engine::Settings::GetInt("GuideCurrentIndexKey", -1); }

    // Runs frames until `done` holds, at most `seconds`.
    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / test::Harness::kFrame) && !done(); ++i) h.Frames(1);
        return done();
    }

    // The centre of the board slot's view on the screen.
    static engine::Vector2 SlotCentre(int slot) {
        game::MergeGame* board = game::MergeGame::Instance();
        game::ItemSlotUI* view = board ? board->GetSlotUIFromIndex(slot) : nullptr;
        auto p = view ? engine::ScreenCentre(view->Owner()) : std::nullopt;
        EXPECT_TRUE(p) << "no view of slot " << slot;
        return p.value_or(engine::Vector2{});
    }
    static std::optional<engine::Vector2> Centre(std::string_view path) {
        return engine::ScreenCentre(engine::FindByPath(path));
    }
    static int UsageCount(const std::string& path) {
        int n = 0;
        for (const auto& e : PlatformRecord::UsageEvents()) n += e.path == path;
        return n;
    }
    static bool Active(std::string_view path) {
        engine::SceneObject* o = engine::FindByPath(path);
        return o && o->ActiveInHierarchy();
    }

    test::Harness h;
};

}  // namespace guidetest
