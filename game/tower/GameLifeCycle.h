#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/framework/EventManager.h"

namespace game {

class EventArgs;

// The game scene's start and end (script on the object "GameLifecycle"). Its first frame runs after
// every other component's first frame (ExecutionOrder), so each listener has subscribed when it acts on
// the launch intent, dispatches "App:Start", sends the start-up queries and asks for the permissions.
// While the scene runs it turns closed rewarded ads into task progress and owns the back key: dialogs
// first, then a once-a-day exit dialog, then "press again" and a second press that leaves to the home
// screen. The key is read in the frame's input phase, ahead of every component's update.
class GameLifeCycle : public engine::Component {
public:
    static inline const std::string OBJECT_NAME = "GameLifecycle";
    static inline const std::string INSTALL_TIME = "INSTALL_TIME";
    // The text form of "INSTALL_TIME": the local date and time, culture-invariant.
    static inline const std::string INSTALL_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static inline const std::string EXIT_TIPED_KEY = "ExitTipedKey";
    static inline const std::string EXIT_CASH_TIPED_KEY = "ExitCashTipedKey";
    static inline const std::string EXIT_TOAST = "再按一次退出Tovrina";

    // The last back press that showed the exit toast; the earliest date at the start of a run.
    engine::DateTime lastClickTime{1, 1, 1, 0, 0, 0, 0, 1, 1};
    bool hasShowExitDialogInLifecycle = false;

    // The GameLifeCycle of the object "GameLifecycle", or none.
    static GameLifeCycle* GetGameContext();

    // Acts on the launch type of the intent that opened the app (a notification or a widget).
    void ProcessLaunchIntent();
    // The UI drag threshold: screen height / 50 pixels.
    void SetGameSetting();
    // The notification permission, 0.5 s from now (also when the scene is gone by then).
    static void requestNotificationPermissionForOPPO();
    // "Event:RewardAdsAction": a closed rewarded ad counts as task progress.
    void OnRewardAdsAction(const EventManager::Sender& sender, const EventArgs* e);
    // The back key.
    void OnCloseClick();

    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void PollBackKey();

    bool started_ = false;
    int backKeyHook_ = 0;
    ListenerId rewardAdsListener_ = 0;
    engine::LogLevel logLevelBefore_ = engine::LogLevel::Debug;
    bool logLevelSet_ = false;
};

}  // namespace game
