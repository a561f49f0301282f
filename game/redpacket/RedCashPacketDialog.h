#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ButtonEx;

// The claim dialog over the cash-value page: the progress toward 100 yuan, two lines about users who
// withdrew 100 yuan and one claim button behind a rewarded video. A claim refreshes the page below
// through "Building:RedCashGetEvent".
class RedCashPacketDialog : public UIWindow {
public:
    static inline const std::string DialogPath = "Cash/RedCashPacketDialog";

    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> firstText;
    engine::Ref<engine::Text> secondText;
    engine::Ref<ButtonEx> getButton;
    engine::Ref<engine::Image> redPacket;
    engine::Ref<engine::Image> rightArrow;
    engine::Ref<engine::Text> getButtonText;

    engine::Ref<engine::Button> closeButton;  // set in the template

    void Describe(engine::FieldVisitor& v) override;
    void OnShow() override;

    void GetCashClick();
    void AddReward();
    void CloseClick();
    void UpdateProgress(float from);

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
};

}  // namespace game
