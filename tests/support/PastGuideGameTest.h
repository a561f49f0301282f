#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/support/Harness.h"

namespace test {

// The real game scene of a player past the guide, with the local game server (all its routes). A
// failing test prints the errors the game logged; the game's state is reset before and after.
class PastGuideGameTest : public ::testing::Test {
protected:
    PastGuideGameTest();
    ~PastGuideGameTest() override;

    // Loads the saves and the atlases and then the "Game" scene, as the start-up does.
    void LoadGameScene();
    bool RunUntil(const std::function<bool()>& done, double seconds = 10);
    // Runs until no request is on its way, then long enough for opening animations to end.
    void Settle();
    // Closes every showing window (cached or not), again until none is left.
    void CloseAllWindows();
    // LoadGameScene, then once the main screen shows: Settle and CloseAllWindows (what the start-up opened).
    void StartOnMainScreen();

    std::unique_ptr<Harness> h;
};

}  // namespace test
