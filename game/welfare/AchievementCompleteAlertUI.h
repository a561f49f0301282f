#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"
#include "game/welfare/AchievemrntManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The reward of one finished achievement task: its coins, or twice them after a rewarded video. Opened
// with the task's model as parameter.
class AchievementCompleteAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::ALERT_UI_ACHIEVEMENT_COM;
    static constexpr int AdPlacement = AdsConst::Ad_Achi_Task_Complete;
    static constexpr float DoubledCoinEffectDelay = 0.3f;

    // Set in the template.
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::Button> getButton;     // runs RewardClick
    engine::Ref<engine::Button> doubleButton;  // runs RewardDoubleClick
    std::optional<AchiTaskModel> taskModel;    // none when opened without a task model

    void RewardClick();
    void RewardDoubleClick();
    void AddReward(bool doub);

    void OnShow() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
};

// What taking an achievement task's reward does, by the dialog or at once from the list: the task marked
// rewarded, its coins (doubled or not) credited with the coin effect and toast, the reward event and
// the cash task. False (and nothing done) for a task already rewarded.
bool TakeAchievementReward(const AchiTaskModel& task, bool doub);

}  // namespace game
