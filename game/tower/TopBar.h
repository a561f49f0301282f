#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "game/framework/TEventDispatcher.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The head area at the top of the main screen: the cash balance in yuan and the avatar, whose tap opens
// the settings page.
class TopBar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> headImage;  // set in the template: holds "AvatarIcon"
    engine::Ref<engine::Button> avatarButton;    // set in the template: taps call BtnAvatarClick
    engine::Ref<engine::Text> cashText;          // "CashTextContainer/CashText"

    // "{0}元" with the cached cash amount in yuan.
    void UpdateCashAmount();
    // Ignored during the guide; the settings page anchored at the avatar, from "home".
    void BtnAvatarClick();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    ListenerId cashListener_ = 0;
};

}  // namespace game
