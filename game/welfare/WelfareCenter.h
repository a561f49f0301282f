#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class WelfareDailyTask;
class WelfareMyReward;
class WelfareNewUserTask;
class WelfareSignReward;

// The welfare-center page: my rewards, the sign-in row and the two video tasks. Each showing refreshes
// the state and signs the player in once, on its first refresh; every refresh redraws the panels, also
// while the page is hidden.
class WelfareCenter : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WELFARE_CENTER;
    static constexpr int IconAdPlacement = AdsConst::Ad_LotteryPemloIcon;

    // Set in the template.
    engine::Ref<WelfareMyReward> myReward;
    engine::Ref<engine::SceneObject> userTaskObj;
    engine::Ref<WelfareNewUserTask> userTask;
    engine::Ref<WelfareSignReward> signReward;
    engine::Ref<WelfareDailyTask> dailyTask;

    engine::Ref<engine::SceneObject> pemloIcon;
    bool needAutoSignIn = false;
    bool isShowing = false;
    bool isInit = false;

    static void ShowWelfareCenter();
    static void CloseWelfareCenter();

    void CloseButtonClick();
    void RulesButtonClick();
    void WelfareCenterInfo();
    void NewUserTaskData();

    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
};

}  // namespace game
