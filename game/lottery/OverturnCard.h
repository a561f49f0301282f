#pragma once

#include <memory>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class OverturnCardView;

// The side a flip card shows.
enum class CardState { Front = 0, Back = 1 };

// What a card's reward face shows.
enum class RewardType {
    None = 0,
    Thanks = 1,   // a coin amount
    Reward = 2,   // the drawn prize (the page sets picture and text)
    TReward = 3,  // the phone-fragment teaser
};

// One card of the flip-card page: two faces turned about the vertical axis, a shake, the picked state and
// the reward face's content. A tap on the card picks it through the page.
class OverturnCard : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::SceneObject> mFront;  // the cover
    engine::Ref<engine::SceneObject> mBack;   // the reward face
    engine::Ref<engine::Text> flipText;       // shown exactly while the card can be flipped
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> backBgImage;
    std::shared_ptr<engine::Sprite> selSprite;
    std::shared_ptr<engine::Sprite> defSprite;
    engine::Ref<engine::Text> backTitle;
    engine::Ref<engine::Image> thankTitle;
    std::shared_ptr<engine::Sprite> phoneImg;
    engine::Ref<engine::Image> lighteImage;
    engine::Ref<OverturnCardView> superView;
    int cardIndex = 0;
    std::shared_ptr<engine::Sprite> coinSprite;

    BigInteger coinNum;  // the coin amount shown on the card
    CardState mCardState = CardState::Front;
    float mTime = 0.3f;     // each half of a flip, in seconds
    bool isActive = false;  // a flip runs

    bool canFlip() const { return _canFlip; }
    void SetCanFlip(bool value);

    void Init();
    void SetCartRewardType(RewardType type);
    void CardClick();
    void SetSelectState(bool selct);
    void ShakeAnimate();
    void FlipCardAfter();
    void StartBack();
    void StartFront();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    engine::Routine Flip(engine::Ref<engine::SceneObject> out, engine::Ref<engine::SceneObject> in);
    engine::Routine FlipLater();
    engine::Routine LightLater();
    engine::Routine DefaultBackgroundNextFrame();

    bool _canFlip = false;
    float restY_ = 0;  // the card's local height at rest, which the shake returns to
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::CardState> {
    static constexpr std::pair<const char*, game::CardState> values[] = {{"Front", game::CardState::Front},
                                                                         {"Back", game::CardState::Back}};
};
}  // namespace engine
