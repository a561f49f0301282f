/*
 * Runs the game scene from start-up to teardown: it sets the log level, acts on the launch intent,
 * sends the first queries, then polls the back key and listens for ad events. Start-up work goes
 * through Step, so one exception does not stop the steps behind it. OnEnable hooks PollBackKey
 * into the input phase, and OnCloseClick decides between dialogs, toast and leaving. OnDestroy
 * restores the log level and drops the ad listener, while the key hook follows OnEnable and
 * OnDisable.
 */
#include "game/tower/GameLifeCycle.h"

#include <exception>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/InputField.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GameEventManager.h"
#include "game/features/GuideManager.h"
#include "game/features/MySettingNew.h"
#include "game/features/OffilineAlertUI.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/net/CommonConfigApi.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/DebugConfig.h"
#include "game/platform/GamePluginUtils.h"
#include "game/platform/PermissionManager.h"
#include "game/platform/PolicyWebView.h"
#include "game/platform/PushController.h"
#include "game/platform/RouteHelper.h"
#include "game/platform/StartTimeRecord.h"
#include "game/platform/UsageConst.h"
#include "game/platform/Usager.h"
#include "game/platform/WXController.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/ExecutionOrder.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/TaskHelper.h"
#include "game/welfare/WelfareCenterApi.h"

namespace game {

namespace {

constexpr int kNativeAdPlacements[] = {1000401, 1000402};
// A second back press less than this many milliseconds after the toast leaves the app.
constexpr double kDoublePressMillis = 2000;

// One step of the start-up: a failing step (a Java class the Android side lacks, say) is logged and the
// start goes on, so "App:Start" and the queries after it are never lost to it.
void Step(const char* what, const std::function<void()>& fn) {
    // Only std::exception and its subclasses are caught; anything else thrown still reaches the
    // caller.
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GameLifeCycle: ") + what + " failed: " + e.what());
    }
}

}  // namespace

GameLifeCycle* GameLifeCycle::GetGameContext() {
    // Found by object name, so the scene object must keep the name OBJECT_NAME; null when there is
    // no such object or it lacks the component.
    engine::SceneObject* o = engine::SceneObject::Find(OBJECT_NAME);
    return o ? o->GetComponent<GameLifeCycle>() : nullptr;
}

int GameLifeCycle::ExecutionOrder() const {
    return game::ExecutionOrder::GameLifeCycle;
}

void GameLifeCycle::Awake() {
    bool beta = false;
    // If the check throws, beta stays false and the quieter level applies.
    Step("the server check", [&] { beta = DebugConfig::IsBetaService(); });
    // Off keeps warnings and errors, so a failure is never silent.
    logLevelBefore_ = engine::Log::MinLevel();
    logLevelSet_ = true;
    engine::Log::SetMinLevel(beta ? engine::LogLevel::Debug : engine::LogLevel::Warning);

    // Added only if the object does not already carry one, which avoids a second instance on it.
    Step("ActivityManager", [this] {
        if (!Owner()->GetComponent<ActivityManager>()) Owner()->AddComponent<ActivityManager>();
    });
    Step("GameEventManager", [this] {
        if (!Owner()->GetComponent<GameEventManager>()) Owner()->AddComponent<GameEventManager>();
    });
}

void GameLifeCycle::Start() {
    started_ = true;
    hasShowExitDialogInLifecycle = false;
    Step("the start time", [] {
        StartTimeRecord& record = StartTimeRecord::Instance();
        record.homeShowTime = engine::Clock::LocalNow();
        record.RecordStartTime();
    });
    Step("the launch intent", [this] { ProcessLaunchIntent(); });
    Step("\"App:Start\"",
         [] { EventManager::Instance().DispatchEvent(BuildGameDefine::EVEENT_APP_START, nullptr, nullptr); });
    // The id is kept because OnDestroy needs it to remove the listener, whose lambda holds a raw
    // this.
    rewardAdsListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_REWARD_ADS_ACTION,
        [this](const EventManager::Sender& sender, const EventArgs* e) { OnRewardAdsAction(sender, e); },
        this);
    Step("the game setting", [this] { SetGameSetting(); });
    Step("the messaging-app controller", [] { WXController::GetInstance(); });

    Step("the lottery query", [] { Lottery::GetInstance().QuaryLotteryInfoData(); });
    Step("the red-packet query", [] { RedPacketApi::QueryCommonInfo(); });
    Step("the profit-cat query", [] { CashProfitController::GetInstance().QueryInfo(); });
    Step("the basic-info report", [] { CommonConfigApi::QueryBasicInfo(); });
    Step("the withdraw query", [] { CashController::GetInstance().QueryCashWithdrawInfo(); });
    Step("the welfare query", [] { WelfareCenterApi::QueryWelfareCenterInfo(); });
    Step("the profit-cat task",
         [] { CashProfitController::GetInstance().AddDoTask(CashProfitApi::TASK_ID_DAILY_USE_APP); });
    Step("the achievements", [] { AchievemrntManager::Instance(); });

    // If the location check is due it comes first, and both its callbacks lead to the notification
    // request. That request waits another 0.5 s, so it comes at least 1 s after Start; without the
    // location check it comes after 0.5 s.
    Step("the permissions", [] {
        if (PermissionManager::NeedCheckForOldUser()) {
            DelayUtils::StartDelaySafely(
                [] {
                    // This runs later, when the outer Step has already returned and its try block
                    // no longer covers it, so it needs a Step of its own.
                    Step("the location permission", [] {
                        auto next = [](const std::vector<std::string>&) {
                            requestNotificationPermissionForOPPO();
                        };
                        PermissionManager::StartCheckLocationPermission(next, next);
                    });
                },
                0.5f);
        } else {
            requestNotificationPermissionForOPPO();
        }
    });
    // Written only when the key is missing, so later starts keep the first value.
    if (!engine::Settings::HasKey(INSTALL_TIME))
        engine::Settings::SetString(INSTALL_TIME,
                                    engine::Format::Date(engine::Clock::LocalNow(), INSTALL_TIME_FORMAT));
    Step("the launch cash record", [] {
        Usager::Record(UsageConst::APP_LAUNCH_CASH_TOTAL,
                       {KeyValuePairExt::Paired("amount", CashController::GetInstance().cashAmountCache())});
    });
    // One Step per placement: a failure for 1000401 still lets 1000402 be requested.
    for (int placement : kNativeAdPlacements)
        Step("a native ad", [placement] { AdsHelper::RequestNativeAd(placement); });
}

void GameLifeCycle::ProcessLaunchIntent() {
    // No launch type means nothing to route and nothing to clear.
    std::optional<std::string> t = GamePluginUtils::ParseLaunchType();
    engine::Log::Info("processLaunchIntent, " + t.value_or(""));
    if (!t) return;
    RouteHelper& route = RouteHelper::GetInstance();
    if (*t == "lottery" || *t == "notify_lottery") {
        route.isProcessingPush = true;
        // For example, "notify_lottery" passes "notify_local" on, while "lottery" passes "notify".
        route.StartLotteryForPush(*t == "notify_lottery" ? "notify_local" : "notify");
    } else if (*t == "setting") {
        MySettingNew::ShowSettingPage(ParamMap{{"extra_source", std::string("outside_dialog")}});
    } else if (*t == "notify_main_red_packet" || *t == "outside_dialog_main_red_packet") {
        route.isProcessingPush = true;
        // Tries in order and stops at the first that applies: the grade red packet, the countdown
        // one if it can be claimed, then the offline alert.
        if (RedPacketController::GetInstance().TryShowGradeRedPacketDialogByNotify()) return;
        if (ActivityManager* activity = ActivityManager::Instance()) {
            activity->InitCountdownRedPacket();
            if (activity->CheckCountdownRedPacketCanGet()) {
                RedPacketController::GetInstance().TryShowCountdownRedPacketDialog();
                return;
            }
        }
        OffilineAlertUI::ContinueTryShowByOutsideNotify();
    }
    GamePluginUtils::ClearIntentLaunchType();
}

void GameLifeCycle::SetGameSetting() {
    // For example, a screen 2000 pixels high gives a threshold of 40, so the tolerance grows with
    // the resolution.
    if (auto* events = engine::EventSystem::Current())
        events->SetPixelDragThreshold(engine::Engine::ScreenHeight() / 50);
}

void GameLifeCycle::requestNotificationPermissionForOPPO() {
    DelayUtils::StartDelaySafely(
        [] {
            // As in Start, the delayed call is outside any earlier try block and needs its own
            // Step.
            Step("the notification permission",
                 [] { PushController::RequestNotificationPermissionForOPPO(); });
        },
        0.5f);
}

void GameLifeCycle::OnRewardAdsAction(const EventManager::Sender&, const EventArgs* e) {
    const auto* ads = EventArgs::As<AdsEventArgs>(e);
    // Arguments of another type and actions other than Close are ignored, so progress is counted
    // only at the closing of an ad.
    if (!ads || ads->action != AdsAction::Close) return;
    TaskHelper::ToggleTaskProgress(TaskHelper::KEY_APP_ALL_VIDEO);
    CashController::GetInstance().AddDoCashTask(CashController::CashTaskType::watch_ad);
    CashProfitController::GetInstance().AddDoTask(CashProfitApi::TASK_ID_VIDEO);
}

void GameLifeCycle::OnCloseClick() {
    // During the guide the key does nothing, not even close a dialog.
    if (GuideManager::InGuide()) return;
    UIManager& ui = UIManager::GetInstance();
    // True means the UI manager has used up the press, so neither the exit dialogs nor the toast
    // follow.
    if (ui.HandleBackPress()) return;

    if (!hasShowExitDialogInLifecycle) {
        // Due when the date stored under EXIT_TIPED_KEY is not today and the lottery's hasLottery
        // is false.
        auto exitTipDue = [] {
            return engine::Settings::GetString(EXIT_TIPED_KEY) != engine::Format::Today() &&
                   !Lottery::GetInstance().hasLottery;
        };
        bool cashPageEntered = CashController::GetInstance().hasEnterCashPageInLifecycle;
        // The dialog depends on whether the cash page was entered: if so, the exit tip, though
        // only with the welfare center off; if not, the cash tip. For example, page entered and
        // welfare center on shows no dialog and goes straight to the double-press check.
        if (cashPageEntered && !ABHelper::EnableWelfareCenter()) {
            if (exitTipDue()) {
                // Set before showing, so a dialog is tried at most once per run of the scene. If
                // ShowDialog returns false, the press goes on to the toast.
                hasShowExitDialogInLifecycle = true;
                if (ui.ShowDialog(BuildGameDefine::DIALOG_EXIT_TIP)) return;
            }
        } else if (!cashPageEntered) {
            if (engine::Settings::GetString(EXIT_CASH_TIPED_KEY) != engine::Format::Today()) {
                hasShowExitDialogInLifecycle = true;
                if (ui.ShowDialog(BuildGameDefine::DIALOG_EXIT_CASH_TIP)) return;
            }
        }
    }

    engine::DateTime now = engine::Clock::LocalNow();
    double sinceLast = StartTimeRecord::SpanMilliseconds(now, lastClickTime);
    // A press 1500 ms after the last toast leaves; one after 2000 ms or more shows the toast
    // again. The lower bound covers a local clock set back in between: a negative span counts as a
    // first press.
    if (sinceLast >= 0 && sinceLast < kDoublePressMillis) {
        GamePluginUtils::BackToHome();
        return;
    }
    ui.ShowToastBox(EXIT_TOAST, 2);
    lastClickTime = now;
}

void GameLifeCycle::PollBackKey() {
    // The hook exists from OnEnable on, which can come before Start, so started_ holds the key
    // back until Start has begun.
    if (!started_ || !IsActiveAndEnabled()) return;
    // Backspace is the back key only while no text field is being edited: there it deletes a character.
    const bool back =
        engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        (engine::Input::GetKeyDown(engine::KeyCode::Backspace) && !engine::InputField::Editing());
    if (!back) return;
    // A policy page over everything takes the key itself.
    if (PolicyWebView::IsShowing()) return;
    Step("the back key", [this] { OnCloseClick(); });
}

void GameLifeCycle::OnEnable() {
    // A non-zero id means the hook is in place; this keeps a second enable from adding another.
    if (backKeyHook_) return;
    // The hook holds a Ref and tests it on each call, so it does nothing once the component is
    // gone.
    engine::Ref<GameLifeCycle> self(this);
    backKeyHook_ = engine::Engine::AddHook(engine::Engine::Phase::Input, [self] {
        if (self) self->PollBackKey();
    });
}

void GameLifeCycle::OnDisable() {
    if (!backKeyHook_) return;
    engine::Engine::RemoveHook(backKeyHook_);
    // Zero lets the next OnEnable add the hook again.
    backKeyHook_ = 0;
}

void GameLifeCycle::OnApplicationPause(bool paused) {
    StartTimeRecord::Instance().hasPause = paused;
}

void GameLifeCycle::OnDestroy() {
    if (rewardAdsListener_)
        EventManager::Instance().RemoveEventListener(BuildGameDefine::EVENT_REWARD_ADS_ACTION,
                                                     rewardAdsListener_);
    rewardAdsListener_ = 0;
    // Restores the level only if Awake saved one; otherwise the field's default would be applied
    // as if it had been in force.
    if (logLevelSet_) engine::Log::SetMinLevel(logLevelBefore_);
    logLevelSet_ = false;
}

}  // namespace game
