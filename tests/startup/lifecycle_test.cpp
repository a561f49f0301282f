#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/java/JavaRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/GamePluginUtils.h"
#include "game/platform/PolicyWebView.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/GameLifeCycle.h"
#include "game/welfare/TaskHelper.h"
#include "game/welfare/WelfareCenterApi.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/LotteryRoutes.h"
#include "sim/server/RedPacketRoutes.h"
#include "sim/server/WelfareRoutes.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/GuideSwitch.h"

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

    // The entries of features not built yet note their calls (none are left).
    void HookEverything() {}

    // The stored red-packet state a launch finds: a grade packet open for level 1, and the countdown
    // packet's timer run out today with a packet to claim.
    static void StoreRedPackets(bool gradeOpen, bool countdownReady) {
        nlohmann::json info = nlohmann::json::object();
        if (gradeOpen)
            info["unlock_worker"] = {
                {"enable", true},
                {"reward_list",
                 nlohmann::json::array({{{"unlock_num", 1}, {"enable_double", false}, {"amount", 30}}})}};
        if (countdownReady) {
            info["gift_rain_s1"] = {{"total_max_num", 10}, {"total_num", 0}};
            engine::Settings::SetString(game::ActivityManager::KEY_COUNTDOWN_RED_PACKET,
                                        engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd"));
            engine::Settings::SetFloat(game::ActivityManager::KEY_COUNTDOWN_RED_PACKET_TIMER, 100);
        }
        engine::Settings::SetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO, info.dump());
    }
    // The type of the red-packet dialog on screen, or none.
    static std::optional<int> RedPacketShown() {
        auto& ui = game::UIManager::GetInstance();
        const std::string& id = game::BuildGameDefine::DIALOG_RED_PACKET_NEW;
        if (!ui.IsWindowShowing(id)) return std::nullopt;
        return game::ParamGet<int>(ui.uiCache[id]->paramData, game::RedPacketController::EXTRA_TYPE);
    }
    // The source of the last lottery entry, empty when none.
    static std::string LotterySource() {
        std::string source;
        for (const auto& e : PlatformRecord::UsageEvents())
            if (e.path == "Lucky_Enter_Click" && !e.pairs.empty()) source = e.pairs[0].second;
        return source;
    }

    // The source of the last showing of the settings page, empty when none.
    static std::string SettingSource() {
        std::string source;
        for (const auto& e : PlatformRecord::UsageEvents())
            if (e.path == "Setting_Pop_Show")
                for (const auto& [key, value] : e.pairs)
                    if (key == "source") source = value.empty() ? "(empty)" : value;
        return source;
    }
    static int Calls(std::string_view method) { return static_cast<int>(PlatformRecord::Count(method)); }
    static bool ToastShowing() {
        auto& ui = game::UIManager::GetInstance();
        return ui.infoView && ui.infoView->ShowingToastBox();
    }

    std::vector<std::string> calls;
};

TEST_F(LifecycleTest, AppStartComesAfterEveryListenerThenTheQueriesPermissionsAndAds) {
    Boot(/*localServer=*/true);
    HookEverything();
    game::CashController::GetInstance().UpdateCashAmountCache(1234);
    test::StoreGuideFinished();  // past the guide, which keeps usage records back

    AppStartListener* listener = StartGame();
    EXPECT_TRUE(listener->dialogRootReady) << "the game manager's roots come first";
    EXPECT_TRUE(listener->heard) << "\"App:Start\" reached a listener that subscribed in its first frame";
    EXPECT_TRUE(calls.empty());
    // The lottery, red-packet, basic-info, withdraw and welfare queries reach the server.
    auto sent = [&](const char* path) { return harness->Server()->LastRequest(path).has_value(); };
    EXPECT_TRUE(RunUntil(
        [&] {
            return sent(sim::server::kLotteryInfoPath) && sent(sim::server::kCommonInfoPath) &&
                   sent("/zuv/center/account/basic-info/get") && sent(sim::server::kWithdrawInfoPath) &&
                   sent(sim::server::kWelfareInfoPath);
        },
        30));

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

// A red-packet launch opens the grade packet when one is open, else the countdown packet when its time
// is up, else gives the offline earnings their turn (which uses the push flag up).
TEST_F(LifecycleTest, LaunchIntentsAreHandledBeforeAppStart) {
    using RedPacketType = game::RedPacketController::RedPacketType;
    struct Case {
        std::optional<std::string> launchType;
        bool gradeOpen, countdownReady;
        std::string lottery;                 // the lottery entry's source, empty: none
        std::optional<RedPacketType> shown;  // the red packet on screen
        bool cleared;
        bool push;            // the push flag at "App:Start"
        std::string setting;  // the source the settings page shows with, empty: not shown
    };
    const Case cases[] = {
        {std::nullopt, false, false, "", std::nullopt, true, false, ""},
        // The lottery page shows: the push waits for its close (which offers the offline earnings).
        {"lottery", false, false, "notify", std::nullopt, true, true, ""},
        {"notify_lottery", false, false, "notify_local", std::nullopt, true, true, ""},
        {"setting", false, false, "", std::nullopt, true, false, "outside_dialog"},
        {"notify_main_red_packet", true, false, "", RedPacketType::Grade, false, true, ""},
        {"outside_dialog_main_red_packet", false, true, "", RedPacketType::Countdown, false, true, ""},
        {"notify_main_red_packet", false, false, "", std::nullopt, true, false, ""},
        {"widget_unknown", false, false, "", std::nullopt, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launchType.value_or("(none)") + (c.gradeOpen ? " grade" : "") +
                     (c.countdownReady ? " countdown" : ""));
        harness.reset();
        if (c.launchType)
            Script::SetLaunchIntent("android.intent.action.VIEW", {{"launch_type", *c.launchType}});
        Boot();
        test::StoreGuideFinished();
        StoreRedPackets(c.gradeOpen, c.countdownReady);
        PlatformRecord::Clear();

        AppStartListener* listener = StartGame();
        EXPECT_EQ(LotterySource(), c.lottery);
        std::optional<int> shown = RedPacketShown();
        EXPECT_EQ(shown, c.shown ? std::optional<int>(static_cast<int>(*c.shown)) : std::nullopt);
        EXPECT_TRUE(listener->heard);
        EXPECT_EQ(listener->pushFlagAtStart, c.push);
        if (!c.setting.empty()) RunUntil([] { return !SettingSource().empty(); });
        EXPECT_EQ(SettingSource(), c.setting);
        EXPECT_EQ(
            game::UIManager::GetInstance().IsWindowShowing(game::BuildGameDefine::DIALOG_MY_SETTING_NEW),
            !c.setting.empty());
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
    EXPECT_TRUE(game::Lottery::HasInstance()) << "the lottery step ran";
    EXPECT_TRUE(game::WelfareCenterApi::IsQueryWelfareCenterInfo) << "a later step still sent its query";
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
    Boot(/*localServer=*/true);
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
    EXPECT_EQ(game::TaskHelper::GetTaskProgress(game::TaskHelper::KEY_APP_ALL_VIDEO), 1);
    // The withdraw feature's cash task for the watched ad reaches the server.
    EXPECT_TRUE(RunUntil([&] {
        auto r = harness->Server()->LastRequest(sim::server::kCashTaskPath);
        return r && r->body.find("watch_ad") != std::string::npos;
    }));
}

TEST_F(LifecycleTest, BackKeyGoesToTheDialogsFirstThenTheExitDialogThenPressAgain) {
    Boot();
    StartGame();
    game::GameLifeCycle* life = game::GameLifeCycle::GetGameContext();
    ASSERT_NE(life, nullptr);
    auto& ui = game::UIManager::GetInstance();

    test::GuideSwitch guide;
    guide = true;
    harness->Back();
    EXPECT_FALSE(ToastShowing());
    EXPECT_FALSE(life->hasShowExitDialogInLifecycle);
    guide = false;

    game::NoticeUI::ShowNotice("标题", "内容");
    Step(0.5);
    ASSERT_TRUE(ui.IsWindowShowing("NoticeUI"));
    harness->Back();
    EXPECT_FALSE(ui.IsWindowShowing("NoticeUI"));
    EXPECT_FALSE(ToastShowing());
    EXPECT_FALSE(life->hasShowExitDialogInLifecycle);

    // The cash exit tip has not been shown today: the first free press offers it, once a run, and the
    // back key closes it first.
    harness->Back();
    EXPECT_TRUE(life->hasShowExitDialogInLifecycle);
    EXPECT_FALSE(ToastShowing());
    Step(0.5);
    EXPECT_TRUE(ui.IsWindowShowing("ALertUI/ExitCashTipAlertUI"));
    EXPECT_FALSE(ui.IsWindowShowing("ALertUI/ExitTipAlertUI"));
    harness->Back();
    EXPECT_FALSE(ui.IsWindowShowing("ALertUI/ExitCashTipAlertUI"));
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
