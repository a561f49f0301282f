#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/welfare/AchievemrntManager.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One task of the current title in the achievement dialog: its picture, title, progress bar and count,
// the coin reward and the reward button, or the rewarded mark once its reward was taken.
class AchievementTaskItem : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Set in the template.
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Image> leftImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Image> moneyImage;
    engine::Ref<engine::Text> rewardedText;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Image> workImage;
    std::shared_ptr<engine::Sprite> rewardedSpr;
    std::shared_ptr<engine::Sprite> buySpr;
    std::shared_ptr<engine::Sprite> rankingSpr;
    std::shared_ptr<engine::Sprite> moneySpr;
    std::shared_ptr<engine::Sprite> buildingSpr;
    Callback callback;  // kept, not called

    void SetItemData(const AchiTaskModel& model, Callback cb);
    void SetButtonState(float progress);
    void RewardButtonClick();

    const AchiTaskModel& Model() const { return _model; }

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    AchiTaskModel _model;
};

}  // namespace game
