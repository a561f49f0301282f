#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/welfare/ISignInItem.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The older day view: a make-up day is titled "可补签" and its title animates. Refreshes from its day
// every frame; without a day it stays hidden.
class SignInItem : public engine::Component, public ISignInItem {
public:
    std::optional<SignInfoDetail> detail;
    std::function<void(SignInfoDetail)> onItemClick;

    void BindData(SignInfoDetail detail, std::function<void(SignInfoDetail)> onItemClick) override;
    void SetVisible(bool visible) override;

    void Awake() override;
    void Update(float dt) override;

private:
    engine::Ref<engine::SceneObject> maskToday_, maskOtherDay_, iconRedPacket_, iconCoin_, maskDone_;
    engine::Ref<engine::Animator> titleAnimator_;
    engine::Ref<engine::Text> dayText_;
};

// The newer day view: always "第N天", a make-up mark, and on a cash day the highest packet of that day.
class SignInNewItem : public engine::Component, public ISignInItem {
public:
    static constexpr std::array<int, 7> SIGN_IN_RED_PACKET_MAX_YUAN{1, 1, 5, 2, 2, 2, 10};

    std::optional<SignInfoDetail> detail;
    std::function<void(SignInfoDetail)> onItemClick;

    void BindData(SignInfoDetail detail, std::function<void(SignInfoDetail)> onItemClick) override;
    void SetVisible(bool visible) override;

    void Awake() override;
    void Update(float dt) override;

private:
    engine::Ref<engine::SceneObject> maskToday_, maskOtherDay_, iconReSignIn_, iconRedPacket_, iconCoin_,
        maskDone_;
    engine::Ref<engine::Animator> reSignInAnimator_;
    engine::Ref<engine::Text> dayText_, itemMsg_;
};

}  // namespace game
