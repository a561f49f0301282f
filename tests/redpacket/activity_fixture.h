#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game/GameRegistration.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/support/DialogStage.h"
#include "tests/support/GuideSwitch.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace activitytest {

using game::ActivityManager;
using sim::android::PlatformRecord;

using test::Toast;
using test::Usage;

// Stores a common information whose countdown (gift_rain_s1) and energy (gift_rain_s2) records have
// `used` of `max` packets claimed.
inline void StoreAllowance(int countdownUsed, int countdownMax, int energyUsed = 0, int energyMax = 30) {
    nlohmann::json info = {{"uid", "u1"},
                           {"gift_rain_s1", {{"total_max_num", countdownMax}, {"total_num", countdownUsed}}},
                           {"gift_rain_s2", {{"total_max_num", energyMax}, {"total_num", energyUsed}}}};
    engine::Settings::SetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO, info.dump());
}

// A game-like screen: a main camera, the sound manager and a canvas with the two dialog roots taken by
// the dialog manager. ActivityManager is created on demand on its own object. The guide runs while
// `inGuide`.
class ActivityTest : public ::testing::Test {
protected:
    explicit ActivityTest(test::Harness::Options options = {}) : h(options) {
        engine::InstallModules();
        game::RegisterComponents();
        test::DialogStage stage = test::DialogStage::Build();
        canvas = stage.canvas;
        dialogRoot = stage.dialogRoot;
        topViewRoot = stage.topViewRoot;
        game::BuildGameLogic::Instance().LoadGame();
        PlatformRecord::Clear();
    }

    ~ActivityTest() override {
        if (HasFailure())
            for (const std::string& line : h.Logs().Errors()) std::cout << "  log: " << line << "\n";
    }

    static game::UIManager& Ui() { return game::UIManager::GetInstance(); }

    // The manager on a fresh object (its Awake runs here).
    ActivityManager* CreateManager() {
        managerObject = engine::SceneObject::Create("GameLifecycle");
        return managerObject->AddComponent<ActivityManager>();
    }
    // Destroys the manager's object at once.
    void DestroyManager() {
        if (managerObject) engine::SceneObject::DestroyImmediate(managerObject);
        managerObject = nullptr;
    }

    // A cached window standing in for a dialog of another feature; it shows when opened.
    game::UIWindow* StandIn(const std::string& id) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, dialogRoot);
        o->SetActive(false);
        auto* window = o->AddComponent<game::UIWindow>();
        Ui().uiCache[id] = window;
        return window;
    }

    test::Harness h;
    test::GuideSwitch inGuide;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    engine::SceneObject* topViewRoot = nullptr;
    engine::SceneObject* managerObject = nullptr;
};

}  // namespace activitytest
