/*
 * Connects the Android side with the game in both directions. On the main thread RefreshMirror
 * copies progress into atomics, and the merge proxy answers Java's questions from them. Route
 * events arrive through the other proxy in OnRouteEvent, which chooses an action and hands it to
 * DelayUtils instead of touching the UI on the calling thread. Init ties this together and may run
 * again after a restart. The switch for outside dialogs is separate and lives in the settings.
 */
#include "game/platform/RouteHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/features/MySettingNew.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/merge/MergeGameLogic.h"
#include "game/platform/AndroidClassUtils.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"
#include "game/welfare/AchievementAlertUI.h"
#include "game/welfare/SignInListDialog.h"
#include "game/welfare/TaskHelper.h"

namespace game {

using engine::java::Args;
using engine::java::Value;

namespace {

constexpr const char* kRouteHelper = "com.Pelto.games.android.common.model.route.RouteHelper";
constexpr const char* kMergeController = "com.Pelto.games.android.merge.model.MergeController";

void CloseSettingPage() {
    MySettingNew::CloseSettingPage();
}

}  // namespace

// Holds no state and forwards to the singleton, so a new proxy can be handed over at each Init.
class RouteHelper::RouteEventCallback : public engine::java::Proxy {
public:
    RouteEventCallback() : Proxy("com.Pelto.games.android.common.model.route.RouteEventCallback") {}

    Value Invoke(const std::string& method, const Args& args) override {
        // Only the two-argument onEvent is handled here; other calls fall through to the base
        // Proxy. Both arguments are read as optional strings, since Java may pass null.
        if (method == "onEvent" && args.size() == 2) {
            RouteHelper::GetInstance().OnRouteEvent(args[0].AsOptionalString(), args[1].AsOptionalString());
            return {};
        }
        return Proxy::Invoke(method, args);
    }
};

class RouteHelper::MergeControllerCallback : public engine::java::Proxy {
public:
    MergeControllerCallback() : Proxy("com.Pelto.games.android.merge.model.MergeController$Callback") {}

    Value Invoke(const std::string& method, const Args& args) override {
        const Mirror& m = RouteHelper::GetInstance().mirror();
        // The three questions take no arguments, so a call that brings some goes to the base Proxy
        // even if its name matches.
        if (args.empty()) {
            if (method == "todayMergeCount") return m.todayMergeCount.load();
            if (method == "unlockedLevel") return m.unlockedLevel.load();
            if (method == "unlockedFloorLevel") return m.unlockedFloorLevel.load();
        }
        return Proxy::Invoke(method, args);
    }
};

RouteHelper& RouteHelper::GetInstance() {
    // A function-local static is constructed once even if several threads arrive together, which
    // matters because the proxies call this from the Android side's thread.
    static RouteHelper _instance;
    return _instance;
}

RouteHelper::RouteHelper() = default;

void RouteHelper::Init() {
    // The Android side's objects of this start (a restart brings new ones).
    mRouteHelper = AndroidClassUtils::KtObjectOrNone(kRouteHelper);
    mMergeController = AndroidClassUtils::KtObjectOrNone(kMergeController);
    // Filled before the callbacks are registered, so the first question from Java finds current
    // values and not the defaults.
    RefreshMirror();
    // A nonzero id means the hook is already in place; without this test a second Init would make
    // the mirror refresh twice per frame.
    if (!refreshHook_)
        refreshHook_ =
            engine::Engine::AddHook(engine::Engine::Phase::Render, [] { GetInstance().RefreshMirror(); });
    if (mRouteHelper) mRouteHelper.Call<void>("subscribeRouteEvent", std::make_shared<RouteEventCallback>());
    if (mMergeController)
        mMergeController.Call<void>("setCallback", std::make_shared<MergeControllerCallback>());
}

void RouteHelper::RefreshMirror() {
    mirror_.inGuide = GuideManager::InGuide();
    mirror_.todayMergeCount = TaskHelper::GetTaskProgress(TaskHelper::KEY_MERGE_WORKER);
    mirror_.unlockedLevel = MergeGameLogic::Instance().DiscoverLevel();
    // Read only: the mirror never makes the tower model.
    auto top = BuildGameLogic::HasInstance() ? BuildGameLogic::Instance().TopFloorInBusiness() : nullptr;
    // -1 stands for "no floor": either the tower model does not exist yet or no floor is in
    // business. 0 remains a valid index.
    mirror_.unlockedFloorLevel = top ? top->floorIndex : -1;
}

void RouteHelper::OnRouteEvent(const std::optional<std::string>& path,
                               const std::optional<std::string>& param) {
    if (!path) return;
    // Events during the guide are dropped, not kept for later. The mirrored flag is read because
    // this may run off the main thread, so it can be up to a frame old.
    if (mirror_.inGuide) return;
    engine::Log::Info("RouteEventCallback, path=" + *path + ", param=" + param.value_or(""));
    // A path that matches no branch below has been logged and has no other effect.
    if (*path == "main" || *path == "lottery") {
        DelayUtils::StartDelaySafely(CloseSettingPage, 0.1f);
    } else if (*path == "daily_task") {
        DelayUtils::StartDelaySafely(
            [] {
                CloseSettingPage();
                AchievementAlertUI::Show("cash_withdraw");
            },
            0.1f);
    } else if (*path == "push_quessel") {
        // Comparing an empty optional with a string gives false, so a missing parameter does
        // nothing here.
        if (param == "lottery") {
            // Raised at once, before the queued call, so that the push already counts as in
            // progress while the main thread has yet to open the page.
            isProcessingPush = true;
            DelayUtils::StartDelaySafely([] { GetInstance().StartLotteryForPush("notify"); }, 0.0f);
        }
    } else if (*path == "sign_in") {
        DelayUtils::StartDelaySafely(
            [] {
                CloseSettingPage();
                SignInListDialog::Show("cash_withdraw");
            },
            0.1f);
    }
}

void RouteHelper::StartLotteryForPush(const std::string& source) {
    Lottery::GetInstance().startLotteryActivity(source);
    if (!UIManager::GetInstance().IsWindowShowing(BuildGameDefine::DIALOG_LOTTERY_VIEW))
        isProcessingPush = false;
}

bool OutsideDialogController::IsOn() {
    return engine::Settings::GetInt("OUTSIDE_DIALOG_IS_ON", 1) == 1;
}

void OutsideDialogController::SetIsOn(bool on) {
    engine::Settings::SetInt("OUTSIDE_DIALOG_IS_ON", on ? 1 : 0);
}

}  // namespace game
