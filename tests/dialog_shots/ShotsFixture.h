#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "tests/dialog_shots/ScreenChecks.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/TowerSaves.h"

namespace shots {

// The real game scene past the guide, settled: the start-up answers are in and whatever the start-up
// opened is closed again.
class ShotsTest : public test::PastGuideGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SaveTowerWithOneFloor());
        StartOnMainScreen();
    }

    // A player with the first floor open for business, so that every entry may be used.
    static void SaveTowerWithOneFloor() { ASSERT_TRUE(test::SaveTowerInBusiness(1)); }

    void CloseAll() { CloseAllWindows(); }

    // The showing window of a dialog path, cached or not; none when it is not showing.
    static game::UIWindow* ShowingWindow(const std::string& id) {
        game::UIManager& ui = game::UIManager::GetInstance();
        if (ui.IsWindowShowing(id)) return ui.uiCache[id].Get();
        const std::string name = id.substr(id.rfind('/') + 1);
        engine::SceneObject* root = ui.DialogRoot.Get();
        for (int i = 0; root && i < root->ChildCount(); ++i) {
            engine::SceneObject* child = root->Child(i);
            auto* window = child->GetComponent<game::UIWindow>();
            if (child->Name() == name && child->ActiveInHierarchy() && window && window->windowShowing)
                return window;
        }
        return nullptr;
    }

    // Every finding on one screen, named, as one failure each.
    void ExpectClean(const std::string& screen, const Findings& f) {
        auto report = [&](const std::string& finding) {
            if (reported_.insert(screen + finding).second) ADD_FAILURE() << screen << ": " << finding;
        };
        for (const std::string& s : f.offScreen) report("off screen: " + s);
        for (const std::string& s : f.overflow) report("text overflows: " + s);
        for (const std::string& s : f.covered) {
            const std::string key = screen + ":" + s.substr(0, s.find(" (\""));
            if (!CoveredExceptions().count(key)) report("text covered: " + s);
        }
        for (const std::string& s : f.badBreak) report("line begins with punctuation: " + s);
        const Exceptions& known = DeadButtonExceptions();
        for (const std::string& s : f.deadButton)
            if (!known.count(screen + ":" + s)) report("nothing answers " + s);
    }

private:
    std::set<std::string> reported_;  // each finding once
};

}  // namespace shots
