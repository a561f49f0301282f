#include <optional>

#include "engine/io/Settings.h"
#include "engine/java/JavaRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/features/NoticeUI.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/GamePluginUtils.h"
#include "game/platform/PolicyWebView.h"
#include "game/tower/GameLifeCycle.h"
#include "game/welfare/TaskManager.h"
#include "tests/startup/StartupFixture.h"

namespace startup_test {
namespace {

// A game-scene listener of the default execution order, placed after the lifecycle in the hierarchy: it
// subscribes in its own first frame, as the tower scene and the features do.
class AppStartListener : public engine::Component {
public:
    bool heard = false;
    bool dialogRootReady = false;
    bool pushFlagAtStart = false;

    void Start() override {
        dialogRootReady = game::UIManager::GetInstance().DialogRoot.Get() != nullptr;
        game::EventManager::Instance().AddEventListener(
            "App:Start",
            [this] {
                heard = true;
                pushFlagAtStart = game::RouteHelper::GetInstance().isProcessingPush;
            },
            this);
    }
    void OnDestroy() override { game::EventManager::Instance().RemoveEventListeners(this); }
};

class LifecycleTest : public StartupTest {
protected:
    // The game scene with a late listener, through its first frame.
    AppStartListener* StartGame() {
        Load("Game");
        auto* listener = engine::SceneObject::Create("Listener")->AddComponent<AppStartListener>();
        Step();
        return listener;
    }

    void HookEverything() {
        using N = game::StartupNeighbours;
        auto note = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
        N::QuaryLotteryInfoData = note("lottery");
        N::QueryCommonInfo = note("redpacket");
        N::QueryCashProfitInfo = note("cashprofit");
        N::QueryCashWithdrawInfo = note("withdraw");
        N::QueryWelfareCenterInfo = note("welfare");
        N::CashProfitAddDoTask = [this](const std::string& id) { calls.push_back("cat:" + id); };
        N::AddDoCashTask = [this](int type) { calls.push_back("cash:" + std::to_string(type)); };
        N::ShowSettingPage = [this](const game::ParamMap& p) {
            calls.push_back("settings:" + game::ParamGet<std::string>(p, "extra_source").value_or("?"));
        };
        N::TryShowGradeRedPacketDialogByNotify = [this] {
            calls.push_back("grade");
            return gradeShown;
        };
        N::HasActivityManager = [this] { return hasActivityManager; };
        N::InitCountdownRedPacket = note("initCountdown");
        N::CheckCountdownRedPacketCanGet = [this] { return countdownReady; };
        N::TryShowCountdownRedPacketDialog = note("countdown");
        N::ContinueTryShowByOutsideNotify = note("offline");
        game::PlatformNeighbours::StartLotteryActivity = [this](const std::string& source) {
            calls.push_back("lotteryPage:" + source);
        };
    }

    static int Calls(std::string_view method) { return static_cast<int>(PlatformRecord::Count(method)); }
    static bool ToastShowing() {
        auto& ui = game::UIManager::GetInstance();
        return ui.infoView && ui.infoView->ShowingToastBox();
    }

    std::vector<std::string> calls;
    bool gradeShown = false;
    bool hasActivityManager = false;
    bool countdownReady = false;
};

TEST_F(LifecycleTest, AppStartComesAfterEveryListenerThenTheQueriesPermissionsAndAds) {
    Boot(/*localServer=*/true);
    HookEverything();
    game::StartupNeighbours::CashAmountCache = [] { return 1234; };
    engine::Settings::SetInt("IsGuideFinishKey", 1);  // past the guide, which keeps usage records back

    AppStartListener* listener = StartGame();
    EXPECT_TRUE(listener->dialogRootReady) << "the game manager's roots come first";
    EXPECT_TRUE(listener->heard) << "\"App:Start\" reached a listener that subscribed in its first frame";
    EXPECT_EQ(calls, (std::vector<std::string>{"lottery", "redpacket", "cashprofit", "withdraw", "welfare",
                                               "cat:cat_use_app"}));
    EXPECT_TRUE(RunUntil(
        [&] { return harness->Server()->LastRequest("/zuv/center/account/basic-info/get").has_value(); }));

    ASSERT_TRUE(engine::Settings::HasKey("INSTALL_TIME"));
    EXPECT_TRUE(engine::Format::ParseDate(engine::Settings::GetString("INSTALL_TIME"),
                                          game::GameLifeCycle::INSTALL_TIME_FORMAT));
    bool cashRecorded = false;
    for (const auto& e : PlatformRecord::UsageEvents())
        if (e.path == "App_Launch_Cash_Total")
            cashRecorded = e.pairs == std::vector<std::pair<std::string, std::string>>{{"amount", "1234"}};
    EXPECT_TRUE(cashRecorded);
    std::vector<int> nativeAds;
    for (const auto& call : PlatformRecord::Calls())
        if (call.method.find("requestMaterial") != std::string::npos && !call.args.empty() &&
            call.args[0].GetKind() == engine::java::Value::Kind::Int)
            nativeAds.push_back(call.args[0].AsInt());
    // The lifecycle's two native ads, in order (the main screen may ask for its own as well).
    std::erase_if(nativeAds, [](int id) { return id != 1000401 && id != 1000402; });
    EXPECT_EQ(nativeAds, (std::vector<int>{1000401, 1000402}));
}

TEST_F(LifecycleTest, LocationRequestAfterHalfASecondThenTheNotificationRequest) {
    Boot();
    Load("Game");
    ASSERT_NE(game::GameLifeCycle::GetGameContext(), nullptr);
    Step(0.4);
    EXPECT_EQ(sim::android::StartupSim::PermissionRequestCount(), 0);
    Step(0.2);
    EXPECT_EQ(sim::android::StartupSim::PermissionRequestCount(), 1);
    EXPECT_EQ(Calls("requestNotificationPermissionForOPPO"), 0);
    Step(0.35);
    EXPECT_EQ(Calls("requestNotificationPermissionForOPPO"), 0) << "0.5 s after the answer, not before";
    Step(0.3);
    EXPECT_EQ(Calls("requestNotificationPermissionForOPPO"), 1);

    // Granted now: the next start asks only for the notification permission, 0.5 s in.
    Restart(24 * 3600);
    sim::android::StartupSim::SetPermissionGranted("android.permission.ACCESS_COARSE_LOCATION", true);
    sim::android::StartupSim::SetPermissionGranted("android.permission.ACCESS_FINE_LOCATION", true);
    sim::android::StartupSim::SetPermissionGranted("android.permission.READ_PHONE_STATE", true);
    Load("Game");
    Step(0.4);
    EXPECT_EQ(Calls("requestNotificationPermissionForOPPO"), 0);
    Step(0.2);
    EXPECT_EQ(Calls("requestNotificationPermissionForOPPO"), 1);
    EXPECT_EQ(sim::android::StartupSim::PermissionRequestCount(), 0);
}

TEST_F(LifecycleTest, LaunchIntentsAreHandledBeforeAppStart) {
    struct Case {
        std::optional<std::string> launchType;
        bool gradeShown, hasActivityManager, countdownReady;
        std::vector<std::string> calls;
        bool cleared;
        bool push;
    };
    const Case cases[] = {
        {std::nullopt, false, false, false, {}, true, false},
        // No lottery page shows here, so the push is over before "App:Start".
        {"lottery", false, false, false, {"lotteryPage:notify"}, true, false},
        {"notify_lottery", false, false, false, {"lotteryPage:notify_local"}, true, false},
        {"setting", false, false, false, {"settings:outside_dialog"}, true, false},
        {"notify_main_red_packet", true, false, false, {"grade"}, false, true},
        {"outside_dialog_main_red_packet",
         false,
         true,
         true,
         {"grade", "initCountdown", "countdown"},
         false,
         true},
        {"notify_main_red_packet", false, true, false, {"grade", "initCountdown", "offline"}, true, true},
        {"outside_dialog_main_red_packet", false, false, false, {"grade", "offline"}, true, true},
        {"widget_unknown", false, false, false, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launchType.value_or("(none)") + (c.gradeShown ? " grade" : "") +
                     (c.hasActivityManager ? " activity" : "") + (c.countdownReady ? " countdown" : ""));
        harness.reset();
        Script::Reset();
        ResetGameState();
        if (c.launchType)
            Script::SetLaunchIntent("android.intent.action.VIEW", {{"launch_type", *c.launchType}});
        Boot();
        HookEverything();
        gradeShown = c.gradeShown;
        hasActivityManager = c.hasActivityManager;
        countdownReady = c.countdownReady;
        calls.clear();
        game::StartupNeighbours::QuaryLotteryInfoData = nullptr;  // only the intent's calls
        game::StartupNeighbours::QueryCommonInfo = nullptr;
        game::StartupNeighbours::QueryCashProfitInfo = nullptr;
        game::StartupNeighbours::QueryCashWithdrawInfo = nullptr;
        game::StartupNeighbours::QueryWelfareCenterInfo = nullptr;
        game::StartupNeighbours::CashProfitAddDoTask = nullptr;

        AppStartListener* listener = StartGame();
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(listener->heard);
        EXPECT_EQ(listener->pushFlagAtStart, c.push);
        std::optional<std::string> left = game::GamePluginUtils::ParseLaunchType();
        if (c.cleared) {
            EXPECT_FALSE(left);
        } else {
            EXPECT_EQ(left, c.launchType);
        }
    }
}

TEST_F(LifecycleTest, AFailingStepDoesNotHoldUpAppStartOrTheSteps) {
    Boot();
    HookEverything();
    // The launch-type utility is missing: the intent step fails and is logged; the start goes on.
    engine::java::Registry::Unregister("com.Pelto.games.android.gameplugin.appwidget.WidgetUtils");
    AppStartListener* listener = StartGame();
    EXPECT_TRUE(listener->heard);
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_TRUE(engine::Settings::HasKey("INSTALL_TIME"));
    bool logged = false;
    for (const auto& e : harness->Logs().Errors())
        logged = logged || e.find("the launch intent failed") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(LifecycleTest, InstallTimeIsWrittenOnce) {
    Boot();
    StartGame();
    std::string first = engine::Settings::GetString("INSTALL_TIME");
    EXPECT_EQ(first, "2026-01-01 00:00:00");
    Restart(30 * 3600);
    StartGame();
    EXPECT_EQ(engine::Settings::GetString("INSTALL_TIME"), first);
}

TEST_F(LifecycleTest, OnlyAClosedRewardedAdCountsAsTaskProgress) {
    Boot();
    HookEverything();
    StartGame();
    calls.clear();
    for (game::AdsAction action :
         {game::AdsAction::Show, game::AdsAction::Rewarded, game::AdsAction::Close}) {
        game::AdsEventArgs args;
        args.action = action;
        game::EventManager::Instance().DispatchEvent("Event:RewardAdsAction", nullptr, &args);
    }
    game::EventArgs other;
    game::EventManager::Instance().DispatchEvent("Event:RewardAdsAction", nullptr, &other);
    EXPECT_EQ(calls, (std::vector<std::string>{"cash:1", "cat:cat_watch_ad"}));
    EXPECT_EQ(game::TaskHelper::GetTaskProgress("app_all_video"), 1);
}

TEST_F(LifecycleTest, BackKeyGoesToTheDialogsFirstThenTheExitDialogThenPressAgain) {
    Boot();
    StartGame();
    game::GameLifeCycle* life = game::GameLifeCycle::GetGameContext();
    ASSERT_NE(life, nullptr);
    auto& ui = game::UIManager::GetInstance();

    game::TowerNeighbours::IsInGuide = [] { return true; };
    harness->Back();
    EXPECT_FALSE(ToastShowing());
    EXPECT_FALSE(life->hasShowExitDialogInLifecycle);
    game::TowerNeighbours::IsInGuide = nullptr;

    game::NoticeUI::ShowNotice("标题", "内容");
    Step(0.5);
    ASSERT_TRUE(ui.IsWindowShowing("NoticeUI"));
    harness->Back();
    EXPECT_FALSE(ui.IsWindowShowing("NoticeUI"));
    EXPECT_FALSE(ToastShowing());
    EXPECT_FALSE(life->hasShowExitDialogInLifecycle);

    // The cash exit tip has not been shown today: the first free press offers it, once a run. Until it
    // exists the exit tip takes its turn, and the back key closes that first.
    harness->Back();
    EXPECT_TRUE(life->hasShowExitDialogInLifecycle);
    EXPECT_FALSE(ToastShowing());
    Step(0.5);
    EXPECT_TRUE(ui.IsWindowShowing("ALertUI/ExitTipAlertUI"));
    harness->Back();
    EXPECT_FALSE(ui.IsWindowShowing("ALertUI/ExitTipAlertUI"));
    EXPECT_FALSE(ToastShowing());
    Step(0.5);

    harness->Back();
    ASSERT_TRUE(ToastShowing());
    EXPECT_EQ(ui.infoView->toastBoxText->GetText(), "再按一次退出Tovrina");
    Step(1.5);
    harness->Back();
    EXPECT_EQ(Calls("backToHome"), 1);

    Step(2.5);
    harness->Back();
    EXPECT_TRUE(ToastShowing());
    Step(2.5);
    harness->Back();
    EXPECT_TRUE(ToastShowing()) << "2.5 s apart, the second press shows the toast again";
    EXPECT_EQ(Calls("backToHome"), 1);

    // A policy page over a dialog takes the key alone.
    Step(2.5);
    game::NoticeUI::ShowNotice("标题", "内容");
    Step(0.5);
    game::PolicyWebView::Instance()->OpenHtml("<p>协议</p>", "");
    harness->Back();
    EXPECT_FALSE(game::PolicyWebView::IsShowing());
    EXPECT_TRUE(ui.IsWindowShowing("NoticeUI"));
    EXPECT_FALSE(ToastShowing());
    EXPECT_EQ(Calls("backToHome"), 1);
}

}  // namespace
}  // namespace startup_test
