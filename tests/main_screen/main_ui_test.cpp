/*
 * Builds the main screen from its real prefab and checks what a player can see and tap there. A
 * test first prepares the stored settings, the switches or the guide flag where it needs them,
 * then calls BuildScreen and looks parts up by their path under the screen. Changes after that
 * reach the screen through taps, stepped time, direct calls on MainUI and events sent through the
 * EventManager. Results are read back from the scene, the recorded usage reports, the UIManager
 * and the settings. Tweens and tap limits depend on time, so those tests step the clock by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Paths.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/cash/CashController.h"
#include "game/cash/CashRecords.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ButtonEx.h"
#include "game/net/JsonMapper.h"
#include "game/welfare/WelfareCenter.h"
#include "tests/main_screen/MainScreenFixture.h"

namespace mainscreen {
namespace {

namespace fs = std::filesystem;

// The entries MainUI finds, each by the path or name its screen gives it.
TEST_F(MainScreenTest, EveryTemplateInstantiatesAndTheScreenHasEveryNamedEntry) {
    const char* templates[] = {"Prefabs/MainUI",
                               "UI/BuildGameUI/BuildGameSelectionDialog",
                               "UI/BuildGameUI/BuildGameResultDialog",
                               "UI/BuildGameUI/BuildGameBonusDialog",
                               "UI/ALertUI/BuildNoWorkerNoticeUI",
                               "UI/ALertUI/ExitTipAlertUI",
                               "UI/SettingUI/SettingSwitchView"};
    // An asset that fails to load ends the test, since there would be nothing to instantiate. Each
    // object is destroyed at once, so one template's leftovers cannot touch the next.
    for (const char* path : templates) {
        SCOPED_TRACE(path);
        auto tmpl = engine::Template::LoadAsset(path);
        ASSERT_TRUE(tmpl);
        engine::SceneObject* o = nullptr;
        ASSERT_NO_THROW(o = tmpl->Instantiate(canvas));
        engine::SceneObject::DestroyImmediate(o);
    }
    BuildScreen();
    // A missing path is reported with EXPECT, so one run names each lost entry instead of stopping
    // at the first.
    for (const char* path : {"TopbarLeft",
                             "TopbarRight",
                             "TopBar/headImage/CashTextContainer",
                             "CashProfit",
                             "FlyRoot/Image",
                             "CloudCover/Cloud1",
                             "CloudCover/Cloud2",
                             "TopbarRight/Countdown",
                             "BottomBar/EnergyRedPacket",
                             "BtnLottery/IconLottery",
                             "TopbarRight/TopbarLottery",
                             "WelfareIcon",
                             "NewUserGiftButton",
                             "BtnSignIn",
                             "btnSuperman",
                             "TopBar/headImage/AvatarIcon",
                             "TopBar/headImage/CashTextContainer/CashText",
                             "DebugView/Panel/ButtonAndroidDebug/Text",
                             "DebugView/Panel/AddWorker",
                             "DebugView/Panel/WxBtn"})
        EXPECT_NE(Part(path), nullptr) << path;
}

TEST_F(MainScreenTest, TheGuideHidesEntriesAndItsEndShowsThemByTheSwitches) {
    // The rows cover both values of each switch and, in the last one, a newcomer gift that is
    // already used up while the welfare switch stays on.
    struct Case {
        const char* welfare;
        const char* share;
        bool newbieOpen;
    } cases[] = {{"0", "0", true}, {"1", "1", true}, {"1", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("welfare ") + c.welfare + ", share " + c.share);
        SetAb({{"welfare_center", c.welfare}, {"share_location", c.share}});
        // The newcomer task is open while its count is below its maximum: 0 of 1 is open, 1 of 1
        // is done. It is stored before BuildScreen so that the new screen finds it.
        engine::Settings::SetString(
            "KEY_WELFARE_CENTER_INFO",
            nlohmann::json{
                {"tasks",
                 {{{"task_id", "newbie"}, {"max_num", 1}, {"user_current_num", c.newbieOpen ? 0 : 1}}}}}
                .dump());
        // The flag is set before the screen is built, because the entries have to be hidden from
        // the start and not by a later event.
        inGuide = true;
        game::MainUI* mainUI = BuildScreen();
        ASSERT_NE(mainUI, nullptr);
        EXPECT_EQ(game::MainUI::instance.Get(), mainUI);
        for (const char* path :
             {"TopbarLeft", "TopbarRight", "TopbarRight/TopbarLottery", "TopBar/headImage/CashTextContainer",
              "CashProfit", "WelfareIcon", "NewUserGiftButton"})
            EXPECT_FALSE(Shown(path)) << path;
        // Taps on sign-in and lottery do nothing during the guide.
        h.Tap("Canvas/MainUI/BtnSignIn");
        h.Tap("Canvas/MainUI/BtnLottery");
        EXPECT_EQ(UsageCount("Sign_Enter_Click") + UsageCount("Lucky_Enter_Click"), 0);

        // The flag falls before the event goes out, so a listener that asks about the guide while
        // handling it already gets the new answer.
        inGuide = false;
        game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVENT_GUIDE_FINISH);
        bool welfare = std::string(c.welfare) == "1";
        EXPECT_TRUE(Shown("TopbarLeft"));
        EXPECT_TRUE(Shown("TopbarRight"));
        EXPECT_TRUE(Shown("TopBar/headImage/CashTextContainer"));
        // The welfare switch trades two entries: "1" shows the welfare icon and hides the top
        // bar's lottery, "0" does the reverse.
        EXPECT_EQ(Shown("TopbarRight/TopbarLottery"), !welfare);
        EXPECT_EQ(Shown("WelfareIcon"), welfare);
        EXPECT_EQ(Shown("CashProfit"), std::string(c.share) == "0");
        // The gift needs both conditions. In the third row welfare is "1" but the task is done, so
        // the button stays hidden although the welfare icon shows.
        EXPECT_EQ(Shown("NewUserGiftButton"), welfare && c.newbieOpen);

        h.Tap("Canvas/MainUI/BtnSignIn");
        // Exactly one report also proves that the tap made during the guide was dropped and not
        // merely delayed.
        EXPECT_EQ(UsageCount("Sign_Enter_Click"), 1);
        EXPECT_EQ(
            LastPairs("Sign_Enter_Click"),
            (std::vector<std::pair<std::string, std::string>>{{"type", "True"}}));  // no sign-in record today
        EXPECT_TRUE(game::UIManager::GetInstance().IsWindowShowing("ALertUI/SignInListNewDialog"));
        game::UIManager::GetInstance().CloseDialog("ALertUI/SignInListNewDialog");
        // The closed dialog gets half a second to leave before the next tap, which has to reach
        // the button below it.
        h.Step(0.5);
        h.Tap("Canvas/MainUI/BtnLottery");
        EXPECT_EQ(LastPairs("Lucky_Enter_Click"),
                  (std::vector<std::pair<std::string, std::string>>{{"source", "main_entry"}}));
        EXPECT_TRUE(game::UIManager::GetInstance().IsWindowShowing("Lottery/LotteryView"));
        game::UIManager::GetInstance().CloseDialog("Lottery/LotteryView");
        h.Step(0.5);

        // Each row builds its own screen, so the old one goes at once and its pointer with it. The
        // record is cleared because the next row expects no report during its guide and one
        // sign-in report after it.
        engine::SceneObject::DestroyImmediate(screen);
        screen = nullptr;
        PlatformRecord::Clear();
    }
}

TEST_F(MainScreenTest, TheWelfareIconTakesOneTapPerSecond) {
    SetAb({{"welfare_center", "1"}});
    BuildScreen();
    // The page each tap opens covers the icon: it is closed before the next tap.
    auto closePage = [] { game::WelfareCenter::CloseWelfareCenter(); };
    h.Tap("Canvas/MainUI/WelfareIcon");
    h.Step(0.5);
    closePage();
    h.Tap("Canvas/MainUI/WelfareIcon");
    EXPECT_EQ(UsageCount("Benefit_Enter_Click"), 1);
    // Counted from the first tap, the second comes at 0.5 s and is swallowed, and the third at 1.5
    // s and is reported, which brings the total to two.
    h.Step(1.0);
    closePage();
    h.Tap("Canvas/MainUI/WelfareIcon");
    EXPECT_EQ(UsageCount("Benefit_Enter_Click"), 2);
}

TEST_F(MainScreenTest, CloudCoverClosesAndOpensToItsEndPlaces) {
    game::MainUI* mainUI = BuildScreen();
    auto x = [this](const char* cloud) { return Part(cloud)->GetRectTransform()->anchoredPosition.x; };
    auto alpha = [this](const char* cloud) {
        return Part(cloud)->GetComponent<engine::Image>()->GetColor().a;
    };
    int closed = 0, opened = 0;
    // The opening is started from inside the closing's own callback, so this also checks that a
    // new cloud movement may begin there. At 1.1 s the closing has reported and the opening has
    // not; at 2.2 s both have.
    mainUI->CloseCloudCover([&] {
        ++closed;
        mainUI->OpenCloudCover([&] { ++opened; });
    });
    h.Step(1.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 0);
    h.Step(1.1);
    EXPECT_EQ(opened, 1);
    // Opened clouds rest 700 units to either side and are fully transparent, so both the place and
    // the alpha have to arrive.
    EXPECT_FLOAT_EQ(x("CloudCover/Cloud1"), -700);
    EXPECT_FLOAT_EQ(x("CloudCover/Cloud2"), 700);
    EXPECT_FLOAT_EQ(alpha("CloudCover/Cloud1"), 0);
    EXPECT_FLOAT_EQ(alpha("CloudCover/Cloud2"), 0);
    mainUI->CloseCloudCover({});  // an empty action is allowed, and the clouds are opaque again
    // No time has passed since the call, so the alpha must be set by the call itself and not by
    // the tween. The position is read after the tween has run.
    EXPECT_FLOAT_EQ(alpha("CloudCover/Cloud1"), 1);
    h.Step(1.1);
    EXPECT_FLOAT_EQ(x("CloudCover/Cloud2"), 150);
}

TEST_F(MainScreenTest, SupermanButtonGrowsInAndHidesOnlyAfterItsShrink) {
    game::MainUI* mainUI = BuildScreen();
    EXPECT_FALSE(mainUI->SupermanButtonShowing());
    EXPECT_FALSE(Shown("SupermanTip"));
    mainUI->ShowSupermanButton(true);
    EXPECT_TRUE(mainUI->SupermanButtonShowing());
    // The scale is read before any step: the button is already active but starts from nothing, and
    // 0.3 s later it has its full size.
    EXPECT_FLOAT_EQ(Part("btnSuperman")->GetTransform()->LocalScale().x, 0);
    h.Step(0.3);
    EXPECT_FLOAT_EQ(Part("btnSuperman")->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(UsageCount("Super_Enter_Show"), 1);
    mainUI->SetSupermanButtonProgress(0.4f);
    EXPECT_FLOAT_EQ(Part("btnSuperman/Body/progress")->GetComponent<engine::Image>()->FillAmount(), 0.4f);

    // Hiding plays the shrink first. The button still counts as showing at 0.4 s and no longer at
    // 0.6 s, so the object must not be switched off by the call itself.
    mainUI->ShowSupermanButton(false);
    h.Step(0.4);
    EXPECT_TRUE(mainUI->SupermanButtonShowing());
    h.Step(0.2);
    EXPECT_FALSE(mainUI->SupermanButtonShowing());
}

TEST_F(MainScreenTest, CashTextShowsYuanWithTwoDecimals) {
    BuildScreen();
    // The screen is built once for the whole table, so the same text object has to follow each
    // refresh.
    auto* text = Part("TopBar/headImage/CashTextContainer/CashText")->GetComponent<engine::Text>();
    auto cache = [](int fen) {
        game::CashWithdrawInfo info;
        info.amount = fen;
        return game::JsonMapper::Write(info).dump();
    };
    // A balance below zero is no balance: it is kept aside, not shown.
    for (auto [fen, shown] : {std::pair{0, "0.00元"}, {5, "0.05元"}, {1234, "12.34元"}, {-100, "0.00元"}}) {
        // The amount is in hundredths: 1234 reads 12.34 and 5 reads 0.05. The cache is written
        // directly, and the event makes the screen read it again. The negative amount comes after
        // 1234, so its "0.00元" cannot be left over from the row before.
        engine::Settings::SetString(game::CashController::KEY_CASH_WITHDRAW_INFO_CACHE, cache(fen));
        game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVEENT_REFRESH_CASH_AMOUNT);
        EXPECT_EQ(text->GetText(), shown);
    }
    EXPECT_EQ(engine::Settings::GetString(game::CashController::KEY_CASH_WITHDRAW_INFO_CACHE + "_BACKUP"),
              cache(-100));
}

// Mend: the bottom bar's listeners go with it.
TEST_F(MainScreenTest, DestroyedScreenLeavesNoListenerBehind) {
    // The counts are taken before the screen exists and compared with those after it is gone, so
    // listeners that belong to others do not matter.
    auto& events = game::EventManager::Instance();
    size_t before = events.ListenerCount(game::BuildGameDefine::EVEENT_RANK_UPDATED);
    size_t guideBefore = events.ListenerCount(game::BuildGameDefine::EVENT_GUIDE_FINISH);
    BuildScreen();
    EXPECT_GT(events.ListenerCount(game::BuildGameDefine::EVEENT_RANK_UPDATED), before);
    // Destroy is followed by one frame before the counts are read, which leaves the removal time
    // to finish within that frame.
    engine::SceneObject::Destroy(screen);
    screen = nullptr;
    h.Frames(1);
    EXPECT_EQ(events.ListenerCount(game::BuildGameDefine::EVEENT_RANK_UPDATED), before);
    EXPECT_EQ(events.ListenerCount(game::BuildGameDefine::EVENT_GUIDE_FINISH), guideBefore);
    // A listener left behind would be called here on a screen that no longer exists.
    EXPECT_NO_THROW(events.DispatchEvent(game::BuildGameDefine::EVEENT_RANK_UPDATED));
}

}  // namespace
}  // namespace mainscreen
