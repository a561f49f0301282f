/*
 * Sets up a running game stage for the tests of this folder and reads back what the game did. The
 * constructor registers modules, components and platform classes, builds the dialog stage and
 * loads the tower's saved game. A test then sets its A/B values, calls BuildScreen if it needs the
 * main screen, and drives the game through the harness `h`. Results are read from scene objects or
 * from PlatformRecord, the shared log of usage events that the helpers search by path.
 */
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/Config.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/GameRegistration.h"
#include "game/features/InvestmentManager.h"
#include "game/features/Superman.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/redpacket/RedCashValueManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/MainUI.h"
#include "game/welfare/AchievemrntManager.h"
#include "sim/android/PlatformClasses.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/support/DialogStage.h"
#include "tests/support/GuideSwitch.h"
#include "tests/support/Harness.h"

namespace mainscreen {

using sim::android::PlatformRecord;
using sim::android::Script;

// A game-like screen: a main camera, the sound manager, and a canvas holding (on demand) the main screen
// under its dialog root and top-view root, which the dialog manager takes. The guide runs while `inGuide`.
class MainScreenTest : public ::testing::Test {
protected:
    MainScreenTest() {
        engine::InstallModules();
        game::RegisterComponents();
        sim::android::RegisterPlatformClasses();
        test::DialogStage stage = test::DialogStage::Build();
        canvas = stage.canvas;
        dialogRoot = stage.dialogRoot;
        topViewRoot = stage.topViewRoot;
        game::BuildGameLogic::Instance().LoadGame();
        // Cleared last, so that anything recorded during the setup above is not counted in a
        // test's own events.
        PlatformRecord::Clear();
    }

    ~MainScreenTest() override {
        // Prints the logged errors for a failed test only. `h` can still be used here because
        // members are destroyed after this body has run.
        if (HasFailure())
            for (const std::string& line : h.Logs().Errors()) std::cout << "  log: " << line << "\n";
    }

    static game::UIManager& ui() { return game::UIManager::GetInstance(); }

    // Sets the A/B parameters (text values).
    static void SetAb(const std::vector<std::pair<std::string, std::string>>& values) {
        nlohmann::json ab = nlohmann::json::object();
        // A key listed twice keeps its last value, because the later assignment overwrites the
        // earlier one.
        for (const auto& [k, v] : values) ab[k] = v;
        Script::Set("ab", ab);
    }

    // The main screen under the canvas, below the dialogs, after its first frame.
    game::MainUI* BuildScreen() {
        auto tmpl = engine::Template::LoadAsset("Prefabs/MainUI");
        EXPECT_TRUE(tmpl);
        screen = tmpl->Instantiate(canvas);
        screen->SetAsFirstSibling();
        h.Frames(2);
        return screen->GetComponent<game::MainUI>();
    }

    // Gives null until BuildScreen has set `screen`, so a path can be looked up only after that
    // call.
    engine::SceneObject* Part(std::string_view path) const {
        return screen ? screen->FindChild(path) : nullptr;
    }
    // False means either that the object is inactive or that nothing was found at the path; a test
    // that must tell these apart has to check Part as well.
    bool Shown(std::string_view path) const {
        engine::SceneObject* o = Part(path);
        return o && o->ActiveSelf();
    }

    static std::vector<std::string> UsagePaths() {
        std::vector<std::string> out;
        for (const auto& e : PlatformRecord::UsageEvents()) out.push_back(e.path);
        return out;
    }
    static int UsageCount(const std::string& path) {
        int n = 0;
        // The comparison counts as 1 or 0, so three events of which two have this path give 2.
        for (const auto& e : PlatformRecord::UsageEvents()) n += e.path == path;
        return n;
    }
    // The pairs of the last usage event of that path (empty when none).
    static std::vector<std::pair<std::string, std::string>> LastPairs(const std::string& path) {
        // Each match overwrites the pairs of the one before, which leaves those of the latest
        // event when the loop ends.
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& e : PlatformRecord::UsageEvents())
            if (e.path == path) pairs = e.pairs;
        return pairs;
    }
    static std::string LastToast() {
        auto& view = ui().infoView;
        return view && view->toastBoxText ? view->toastBoxText->GetText() : std::string();
    }

    test::Harness h;
    test::GuideSwitch inGuide;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    engine::SceneObject* topViewRoot = nullptr;
    engine::SceneObject* screen = nullptr;
};

}  // namespace mainscreen
