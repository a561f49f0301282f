#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/framework/UIWindow.h"
#include "game/tower/DialogRewardAd.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class FloorData;
class FloorLevelIcon;

// "ALertUI/FloorLevelUpAlertUI": raises a floor in business one level, for coins or after a rewarded
// video; at level 5 it shows the income alone. Its parameter is the model's own FloorData.
class FloorLevelUpDialog : public UIWindow {
public:
    static constexpr int kVideoPlacement = 1000379;
    static constexpr int kTopLevel = 5;  // a floor goes no higher

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> videoBtn;
    engine::Ref<engine::Button> moneyBtn;
    std::shared_ptr<FloorData> floorData;
    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<engine::SceneObject>> infoStars;
    std::vector<engine::Ref<engine::SceneObject>> mainStarsLeft;
    std::vector<engine::Ref<engine::SceneObject>> mainStarsRight;
    engine::Ref<engine::Text> incomeLeftText;
    engine::Ref<engine::Text> incomeRightText;
    engine::Ref<engine::Text> moneyCostText;
    BigInteger moneyCost;
    engine::Ref<engine::RectTransform> incomeInfo;
    engine::Ref<FloorLevelIcon> levelIcon;
    engine::Ref<engine::SceneObject> mainRoot;
    engine::Ref<engine::SceneObject> mainMaxRoot;
    engine::Ref<engine::Text> incomeMaxText;
    engine::Ref<engine::Button> confirmBtn;
    std::array<int, 4> costPrice{10, 20, 50, 100};

    void OnVideoBtnClick();
    void OnMoneyBtnClick();
    void OnCloseBtnClick();
    void OnConfirmBtnClick();
    void AddReward(bool isVideo);

    void Awake() override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool back) override {}

private:
    void SetInfo();
    void SetMain();
    void RecordUsage(const std::string& event);
    bool AtTop() const;
    bool pricedUp_ = false;  // moneyCost is the price of the shown floor's next level
    DialogRewardAd rewardAd_;
};

// "ALertUI/FloorLevelUpResultAlertUI": the raised floor with its new level and income. Parameter: a
// map with "floor_data" (FloorData) and "is_video" (bool).
class FloorLevelUpResultDialog : public UIWindow {
public:
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> closeBtn;
    std::shared_ptr<FloorData> floorData;
    std::vector<engine::Ref<engine::SceneObject>> mainStars;
    engine::Ref<engine::Text> incomeTitleText;
    engine::Ref<FloorLevelIcon> levelIcon;
    bool isVideo = false;

    void OnConfirmBtnClick();
    void OnCloseBtnClick();

    void Awake() override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool back) override;

private:
    void RecordUsage(const std::string& event);
};

}  // namespace game
