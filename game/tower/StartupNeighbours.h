#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/framework/ParamMap.h"

namespace engine {
class SceneObject;
}

namespace game {

// What the start-up road (the agreement screen, the game lifecycle, the messaging-app login and the
// calendar reminder) asks of the features built above it: red packets, cash, profit cat, lottery,
// welfare, tasks, achievements, settings, the offline dialog and the sign-in list. Each feature (or the
// program's wiring) sets its entries when it installs; an entry left empty answers the "absent" value
// given beside it and does nothing else. Main thread. (The guide is TowerNeighbours::IsInGuide and the
// lottery page PlatformNeighbours::StartLotteryActivity.)
struct StartupNeighbours {
    // Components the lifecycle adds to its own object when it is created.
    // ActivityManager (red-packet countdowns). Empty: nothing.
    static inline std::function<void(engine::SceneObject* lifecycleObject)> AddActivityManager;
    // GameEventManager (random game events). Empty: nothing.
    static inline std::function<void(engine::SceneObject* lifecycleObject)> AddGameEventManager;

    // Start-up queries, each fire-and-forget. Empty: nothing.
    static inline std::function<void()> QuaryLotteryInfoData;      // Lottery.GetInstance()
    static inline std::function<void()> QueryCommonInfo;           // RedPacketApi, no callback
    static inline std::function<void()> QueryCashProfitInfo;       // CashProfitController.QueryInfo()
    static inline std::function<void()> QueryCashWithdrawInfo;     // CashController
    static inline std::function<void()> QueryWelfareCenterInfo;    // WelfareCenterApi, no callback

    // Tasks. Empty: nothing.
    static inline std::function<void(const std::string& taskId)> CashProfitAddDoTask;  // CashProfitController
    static inline std::function<void(int cashTaskType)> AddDoCashTask;                 // CashController

    // Cash and lottery state of this run.
    static inline std::function<int()> CashAmountCache;               // fen. Empty: 0
    static inline std::function<bool()> HasEnterCashPageInLifecycle;  // Empty: false
    static inline std::function<bool()> HasLottery;                   // a draw this run. Empty: false

    // Launch intents.
    static inline std::function<void(const ParamMap& param)> ShowSettingPage;  // MySettingNew. Empty: nothing
    // RedPacketController: opened the grade red packet. Empty: false.
    static inline std::function<bool()> TryShowGradeRedPacketDialogByNotify;
    // ActivityManager.Instance exists. Empty: false.
    static inline std::function<bool()> HasActivityManager;
    static inline std::function<void()> InitCountdownRedPacket;           // Empty: nothing
    static inline std::function<bool()> CheckCountdownRedPacketCanGet;    // Empty: false
    static inline std::function<void()> TryShowCountdownRedPacketDialog;  // Empty: nothing
    // OffilineAlertUI.ContinueTryShowByOutsideNotify(). Empty: nothing.
    static inline std::function<void()> ContinueTryShowByOutsideNotify;

    // CashController.UpdateWXOpenId(openId), after a successful openid exchange. Empty: nothing.
    static inline std::function<void(const std::string& openId)> UpdateWXOpenId;
    // SignInRemindCloseDialog.Show(): the confirmation for switching the reminder off. Empty: nothing.
    static inline std::function<void()> ShowSignInRemindCloseDialog;

    // Calls with the "absent" answers.
    template <class F, class... A>
    static void Run(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
    template <class R, class F, class... A>
    static R Ask(const F& hook, R absent, A&&... args) {
        return hook ? hook(std::forward<A>(args)...) : absent;
    }

    // Empties every entry (tests).
    static void Clear();
};

}  // namespace game
