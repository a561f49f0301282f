#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The congratulation on a new best place of the rich list: "later" closes it, "check" opens the list
// at the row below the player. It credits nothing.
class RankingChangeAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_RANKING_REWARD;

    // Set in the template.
    engine::Ref<engine::Text> tileText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::SceneObject> star1;
    engine::Ref<engine::SceneObject> star2;
    engine::Ref<engine::SceneObject> star3;
    engine::Ref<engine::Button> laterButton;
    engine::Ref<engine::Button> checkButton;

    engine::Ref<engine::Image> houseImage;  // the descendant "House"
    BigInteger rewardCoin;

    void RankingGetClick();
    void RankingGetDoubleClick();

    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
};

}  // namespace game
