#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/TurntableReward.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The lucky turntable's result: names the prize and flies its icon toward where it lands. Opened with
// the map {"table_reward": SpecialTableReward, "reward_num": float}, cached. Coins are credited when it
// closes; red packets and fragments were credited by the server.
class BuildSpecialAwardResultAlertUI : public UIWindow {
public:
    static inline const std::string DialogId = BuildGameDefine::DIALOG_BUILD_SPECIAL_AWARD_RESULT;

    engine::Ref<engine::Button> btnClose;    // "Panel/CloseBtn"
    engine::Ref<engine::Button> btnConfirm;  // "Panel/ConfirmBtn"
    SpecialTableReward tableReward = SpecialTableReward::redPacket;
    float rewardNum = 0;
    std::vector<std::shared_ptr<engine::Sprite>> iconSprites;  // set in the template, by SpecialTableReward
    engine::Ref<engine::Image> iconImage;                      // "Panel/Icon"
    engine::Ref<engine::Text> tipText;                         // "Panel/Tip"
    engine::Ref<engine::Image> flyImage;                       // "Panel/FlyImage"
    engine::Ref<engine::SceneObject> touchAreaLeft;            // "TouchAreaLeft"
    engine::Ref<engine::SceneObject> touchAreaRight;           // "TouchAreaRight"
    engine::Ref<engine::SceneObject> touchMask;                // "Mask"
    engine::Ref<engine::SceneObject> TouchArea;                // the flight's target

    // The tip of an outcome; `coins` is the coin prize.
    static std::string TipText(SpecialTableReward reward, float rewardNum, const BigInteger& coins);

    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    void RefreshUI();
    void Fly();
    void CloseClick();

    BigInteger coinReward_;  // the coin prize shown, and credited on close
};

}  // namespace game
