#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/TEventDispatcher.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

struct InvestmentModel;

// One row of the investment list: invest, count down, collect; the breakfast row claims by video.
class InvestmentAlertItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Image> leftImage;
    engine::Ref<engine::Button> invesButton;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Text> getCountText;
    engine::Ref<engine::Text> butonText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> spendText;
    engine::Ref<engine::Text> rewardText;
    std::shared_ptr<engine::Sprite> spriteGreen, spriteBlue, spriteOrange, spriteSilver;

    std::shared_ptr<InvestmentModel> model;
    int time = 1;     // refresh interval, seconds
    float timer = 0;  // seconds since the last refresh
    engine::Ref<engine::SceneObject> adGet, adGeted;

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

    void UpdateItem(const std::shared_ptr<InvestmentModel>& m);
    void UpdateTimeState();
    void UpdateTime();
    void InvesButtonClick();
    void BreakfastAd();

private:
    void SetButton(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite,
                   std::string_view tint) const;
    ListenerId rewardListener_ = 0;
};

// The investment list, opened from the main screen's top bar.
class InvestmentAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_INVESTMENT_ALTET_UI;

    // Set in the template.
    engine::Ref<engine::SceneObject> investmentItem;
    engine::Ref<engine::SceneObject> contentParent;
    engine::Ref<engine::Button> closeButton;  // bound to ClosePage

    std::vector<std::shared_ptr<InvestmentModel>> models;
    std::vector<engine::Ref<InvestmentAlertItem>> _items;

    void ClosePage();
    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
};

// A return to take once, or doubled after a video; the breakfast's return is taken as it is.
class InvestmentRewardAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_INVESTMENT_REWARD_ALTET_UI;
    static constexpr int AdPlacement = AdsConst::Ad_Invest_RewardVideo;
    static constexpr float DoubledCoinEffectDelay = 0.3f;

    // Set in the template.
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Image> adImage;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Button> rewardButton;  // the main button, bound to GetRewardButtonClick
    engine::Ref<engine::Button> closeButton;   // declines, as the back key does

    std::shared_ptr<InvestmentModel> model;

    void GetRewardButtonClick();
    void GetReward();
    void CloseButtonClick();
    void AddReward(bool doub);
    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    bool taken_ = false;  // this showing's return was paid
};

}  // namespace game
