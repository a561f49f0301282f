#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/welfare/WelfareCenterRecords.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

// One prize kind of the my-rewards panel: its fragments toward a set and the redeem button.
class WelfareMyRewardItem : public engine::Component {
public:
    static constexpr int CoinPriceTimes = 10;  // a redeemed set pays ten base prices

    // Set in the template.
    engine::Ref<engine::Image> contengImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> conctenText;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> getButton;

    engine::Ref<engine::Text> getBtnText;
    WelfareCenterFragment model;

    void UpdateItem(const WelfareCenterFragment& fragment);
    void MyRewardItemClick();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;
};

// The my-rewards panel: one row per prize kind, made on the first fill.
class WelfareMyReward : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::SceneObject> rewardItem;
    engine::Ref<engine::SceneObject> contentParent;

    std::vector<engine::Ref<WelfareMyRewardItem>> _items;
    std::vector<WelfareCenterFragment> models;

    void UpdateMyReward(const std::vector<WelfareCenterFragment>& fragments);

    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
