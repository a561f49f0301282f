#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"
#include "game/redpacket/RedCashValueData.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ButtonEx;
class UIEffect;

// The page of the cash-value challenge: the collected value toward 100 yuan, the simulated rank list,
// the time left and two claim buttons behind a rewarded video. The first opening makes the first claim.
class RedCashValuePage : public UIWindow {
public:
    static inline const std::string DialogPath = "Cash/RedCashValuePage";
    static constexpr int kRows = 10;

    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::SceneObject> redPacket;
    engine::Ref<engine::SceneObject> rightArrow;
    engine::Ref<engine::SceneObject> bottomArrow;
    engine::Ref<ButtonEx> topGetBtn;
    engine::Ref<ButtonEx> bottomGetBtn;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::RectTransform> cashContent;
    engine::Ref<engine::SceneObject> cashItem;
    std::vector<engine::Ref<engine::SceneObject>> _items;
    std::vector<CashRankValueData> models;
    engine::Ref<engine::Text> bottomBtnText;
    int time = 1;
    float timer = 0;

    // Set in the template: the buttons of the handlers and the bottom button's corner effect.
    engine::Ref<engine::Button> cashButton;
    engine::Ref<engine::Button> ruleButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<UIEffect> bottomBtnEffect;

    void Describe(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnShow() override;
    void Update(float dt) override;

    void GetCashClick(bool isTop);
    void AddReward();
    void CashButtonClick();
    void RuleButtonClick();
    void CloseButtonClick();
    void RedCashGet();
    void RefreshData(float from);
    void UpdateProgress(float from);
    void UpdateTime();

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
};

}  // namespace game
