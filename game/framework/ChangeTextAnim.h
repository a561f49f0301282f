#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BigInteger;

// A floating coin-change number: shows the amount, fades it in and out, then hides.
class ChangeTextAnim : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rect;  // found on its own object
    engine::Ref<engine::Text> text;
    engine::Sequence animSeq;

    static constexpr float kFadeTime = 0.5f;
    static constexpr float kFadeOutAt = 1.0f;

    // "-" when `negative`, then the amount in coin notation; only the latest call hides the object.
    void Show(const BigInteger& amount, bool negative);

    void Awake() override;
};

}  // namespace game
