/*
 * Adds sound and scale animation to the engine's button. Start calls InitButton, which binds the
 * listeners and starts the pulse according to the template's fields; SetAnimationType changes the
 * animation afterwards.
 */
#include "game/framework/ButtonEx.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/GameUtils.h"
#include "game/framework/SoundManager.h"

namespace game {

void ButtonEx::Describe(engine::FieldVisitor& v) {
    Button::Describe(v);
    v("ButtonType", ButtonType);
    v("AnimationType", AnimationType);
    v("SoundType", SoundType);
    v("scale", scale);
}

void ButtonEx::Start() {
    InitButton();
}

void ButtonEx::InitButton() {
    ownListeners_.push_back(BindClick(this, this, &ButtonEx::PlayButtonSound));
    if (AnimationType == ButtonExAnimationType::ClickScale) {
        // The type is tested again on each tap, so a button switched away from ClickScale stops
        // bouncing although its listener stays bound.
        ownListeners_.push_back(BindClick(this, this, [](ButtonEx& button) {
            if (button.AnimationType == ButtonExAnimationType::ClickScale) button.ClickBounce();
        }));
    } else if (AnimationType == ButtonExAnimationType::ScaleLoop) {
        GameUtils::AddScaleLoopAnim(GetTransform(), scale);
    }
}

// Asks onClick about each remembered id, so listeners removed since then are not counted.
int ButtonEx::OwnListenerCount() const {
    int n = 0;
    for (int id : ownListeners_) n += onClick.HasListener(id) ? 1 : 0;
    return n;
}

void ButtonEx::ClickBounce() {
    // Grows to 1.3 in 0.1 s and returns to 1 in another 0.1 s. The Ref keeps the second half from
    // starting on a destroyed node.
    engine::Ref<engine::Transform> node(GetTransform());
    engine::Tweens::Scale(node.Get(), kClickScale, kClickScaleTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([node] {
            if (node) engine::Tweens::Scale(node.Get(), 1.0f, kClickScaleTime);
        });
}

void ButtonEx::SetAnimationType(ButtonExAnimationType type) {
    AnimationType = type;
    if (type == ButtonExAnimationType::None) {
        // The kill comes first, or a running pulse would overwrite the scale that is reset next.
        engine::TweenManager::Kill(GetTransform());
        GetTransform()->SetLocalScale(1.0f);
    } else if (type == ButtonExAnimationType::ScaleLoop) {
        GameUtils::AddScaleLoopAnim(GetTransform(), scale);
    }
}

void ButtonEx::PlayButtonSound() {
    if (SoundType != ButtonExSoundType::CommonClick) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("btn_click");
}

}  // namespace game
