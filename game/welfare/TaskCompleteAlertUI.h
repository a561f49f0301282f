#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The reward of the finished current task: its coins, or twice them after a rewarded video. Taking it
// moves the chain on. With the task-ad switch a native ad shows under the panel and closing the dialog
// takes the single reward.
class TaskCompleteAlertUI : public UIWindow {
public:
    static inline const std::string DialogId = "ALertUI/TaskCompleteAlertUI";
    static constexpr int AdPlacement = AdsConst::Ad_Task_Complete;
    static constexpr int NativeAdPlacement = AdsConst::Ad_Native;
    static constexpr float DoubledCoinEffectDelay = 0.3f;

    // Set in the template.
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> sureButton;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::RectTransform> adArea;
    engine::Ref<engine::RectTransform> panel;

    void RewardClick();
    void RewardDoubleClick();
    void CloseButtonClick();
    void AddReward(bool doub);
    void HasAdShowAd();

    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    bool rewarded_ = false;  // this showing's reward was credited
};

}  // namespace game
