/*
 * Checks the in-game debug panel: when it appears, what its controls change and which input it
 * accepts. The panel is part of the main screen and depends on a debug file in the data directory,
 * so a test calls SetCheat before BuildScreen and reaches the panel through its static instance
 * afterwards. The two input checks, for worker levels and page addresses, are static functions and
 * run without a screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/io/File.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/platform/AndroidDebugUtils.h"
#include "game/platform/DebugConfig.h"
#include "game/tower/DebugView.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "tests/main_screen/MainScreenFixture.h"

namespace mainscreen {
namespace {

class DebugPanelTest : public MainScreenTest {
protected:
    // Turns the debug mode on by writing the configured code into the file the game looks for.
    void SetCheat() {
        engine::File::WriteAtomic(h.DataDir() / "debug", engine::Config::GetString("debug.code"));
    }
    game::DebugView* Panel() { return game::DebugView::Instance(); }
    // Needs a built screen, since it writes straight into the panel's input field.
    void Type(const std::string& text) { Panel()->inputFieldWebDebug->SetText(text); }
};

TEST_F(DebugPanelTest, WithoutTheDebugModeThePanelHidesAndNothingIsWired) {
    BuildScreen();
    EXPECT_FALSE(Shown("DebugView"));
    // The hidden panel still registers its instance, which makes it possible to check that its
    // toggle has no listener.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->UIComponentsInited());
    EXPECT_EQ(Panel()->tgOpen->onValueChanged.ListenerCount(), 0);
}

TEST_F(DebugPanelTest, InTheDebugModeTheToggleOpensTheControls) {
    SetCheat();
    BuildScreen();
    EXPECT_TRUE(Shown("DebugView"));
    // Even in debug mode the toggle starts hidden and has to be revealed before it can be tapped.
    EXPECT_FALSE(Shown("DebugView/TgOpen"));
    Panel()->RevertToggleVisible();
    EXPECT_TRUE(Shown("DebugView/TgOpen"));
    h.Tap("Canvas/MainUI/DebugView/TgOpen");
    EXPECT_TRUE(Shown("DebugView/Panel"));

    // Quick build: a floor under construction ends 2 s later.
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    auto floor = tower.NewFloor(tower.GetAvailableFloorContent().front()->id);
    ASSERT_TRUE(floor);
    Panel()->QuickBuild();
    // Quick build moves the elapsed time to 2 s before the end: a floor that takes 60 s would
    // stand at 58.
    EXPECT_FLOAT_EQ(floor->TimeUsed, tower.FloorConstructionTime() - 2);

    // The skip-ad switch flips both flags and the caption follows; twice restores them.
    auto* caption = Part("DebugView/Panel/DisableAd/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(caption->GetText(), "去广告 关");
    h.Tap("Canvas/MainUI/DebugView/Panel/DisableAd");
    EXPECT_TRUE(game::DebugConfig::IsJumpAd());
    EXPECT_EQ(caption->GetText(), "去广告 开");
    h.Tap("Canvas/MainUI/DebugView/Panel/DisableAd");
    EXPECT_FALSE(game::DebugConfig::IsJumpAd());
    EXPECT_EQ(caption->GetText(), "去广告 关");
}

TEST_F(DebugPanelTest, AddWorkerReadsALevelIntoAShopWorkerId) {
    struct Case {
        const char* input;
        // No value means the input is refused. Level 5 becomes 10000 + 5 = 10005 and spaces around
        // a number are ignored. Level 99 would be 10099, past the last id 10050 passed in, so it
        // is refused like zero, negative numbers and letters.
        std::optional<int> id;
    } cases[] = {{"5", 10005},          {" 7 ", 10007},     {"0", std::nullopt}, {"-5", std::nullopt},
                 {"abc", std::nullopt}, {"", std::nullopt}, {"99", std::nullopt}};
    // The worker ids the panel expects: 100NN up to the shop's last worker.
    for (const Case& c : cases)
        EXPECT_EQ(game::DebugView::WorkerIdFromInput(c.input, 10050), c.id) << c.input;
}

// Safe form: only https on the configured withdraw host reaches the withdraw page.
TEST_F(DebugPanelTest, WebEntryOpensOnlyHttpsOnTheWithdrawHost) {
    engine::Config::Set("cash.webHost", "pay.example-game.cn");
    // The fourth row begins with the configured host but continues after it, so the whole host has
    // to match, not just its beginning. In the fifth the host is the part after the @ sign. The
    // last row has no scheme at all.
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {{"https://pay.example-game.cn/game/webpage/index.html", true},
                 {"http://pay.example-game.cn/game/webpage/index.html", false},
                 {"https://evil.example/pay", false},
                 {"https://pay.example-game.cn.evil.example/", false},
                 {"https://user@evil.example/", false},
                 {"file:///etc/passwd", false},
                 {"pay.example-game.cn", false}};
    for (const Case& c : cases)
        EXPECT_EQ(game::DebugView::IsAllowedWithdrawAddress(c.url), c.allowed) << c.url;

    SetCheat();
    BuildScreen();
    ASSERT_TRUE(Panel()->UIComponentsInited());
    // The surrounding spaces show that typed text is trimmed: the https address below is accepted
    // despite them, while this one is still refused for its scheme.
    Type("  http://pay.example-game.cn/x  ");
    Panel()->WebDebug();
    EXPECT_FALSE(game::AndroidDebugUtils::IsDebug());  // refused before any switch was touched
    Type(" https://pay.example-game.cn/x ");
    Panel()->WebDebug();
    EXPECT_TRUE(game::AndroidDebugUtils::IsDebug());  // the page opens with the native debug logs on

    // The host is looked up on each call, so an address accepted a moment ago is refused once the
    // setting has changed.
    engine::Config::Set("cash.webHost", "");
    EXPECT_FALSE(game::DebugView::IsAllowedWithdrawAddress("https://pay.example-game.cn/x"));
}

}  // namespace
}  // namespace mainscreen
