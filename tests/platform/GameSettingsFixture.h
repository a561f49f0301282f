/*
 * Starts the whole game for tests of the settings page and gives them short ways to open it, look
 * up dialogs and read back usage events. SetUp brings the game to its main scene, from which
 * OpenSettings taps the avatar.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/features/MySettingNew.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/platform/AntiAddiction/AntiAddictionHandler.h"
#include "sim/android/AntiAddictionSim.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/game_wiring/WiringFixture.h"

namespace platform_test {

using sim::android::AntiAddictionSim;
using sim::android::PlatformRecord;
using sim::android::Script;
using test::LastToast;
using test::UsageCount;

// The running game scene as the program starts it, with the settings page one tap away.
class GameSettingsTest : public wiring::WiringTest {
protected:
    static constexpr const char* kDialogs = "Canvas/DialogRoot/";

    void SetUp() override {
        Boot();
        StartGame();
    }

    // The half second of frames lets the page appear before the check. A failed ASSERT leaves this
    // helper but not the calling test.
    void OpenSettings() {
        h->Tap("Canvas/MainUI/TopBar/headImage/AvatarIcon");
        h->Step(0.5);
        ASSERT_TRUE(Showing("MySettingDialogNew")) << "the avatar opens the settings page";
    }

    // Gives null when no object stands at the path, which Showing treats as not showing.
    engine::SceneObject* Dialog(const std::string& path) const { return h->Find(kDialogs + path); }
    bool Showing(const std::string& name) const {
        engine::SceneObject* o = Dialog(name);
        return o && o->ActiveInHierarchy();
    }
    // The "source"/"onOff" pair of each usage event of `path`, in order.
    static std::vector<std::string> UsageValues(const std::string& path) {
        // An event without pairs adds an empty string, so positions still match the events.
        std::vector<std::string> out;
        for (const auto& e : PlatformRecord::UsageEvents())
            if (e.path == path) out.push_back(e.pairs.empty() ? "" : e.pairs[0].second);
        return out;
    }
};

}  // namespace platform_test
