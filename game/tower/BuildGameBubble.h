#pragma once

#include <utility>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RaycastFilter.h"
#include "game/common/BigInteger.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

enum class BubbleType { Money = 0, RedPacket = 1, Card = 2 };

// One floating bubble of the tower screen: it wanders until a pointer enters or taps it, then pays out
// through its manager. Hidden bubbles are free for reuse. Where it drifts over the next floor's build
// button it lets pointers through: a tap there is the button's.
class BuildGameBubble : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerClickHandler,
                        public engine::ICanvasRaycastFilter {
public:
    engine::Tween m_tweener;
    bool free = true;
    BigInteger coin;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> bubbleImage;
    BubbleType currentBubbleType = BubbleType::Money;

    void ShowBubble(BubbleType type);
    void AnimaOnCreate();
    void MoveToNextPos();
    void AnimaOnRemove();
    // A pointer collected it: true from then until it is shown again.
    bool Collected() const { return collected_; }

    void OnPointerEnter(engine::PointerEventData& eventData) override { Collect(); }
    void OnPointerClick(engine::PointerEventData& eventData) override { Collect(); }
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::IPointerCamera* eventCamera) const override;

    void Awake() override;
    void OnEnable() override { free = false; }
    void OnDisable() override;

private:
    void Collect();
    bool collected_ = false;
};

}  // namespace game

template <>
struct engine::EnumNames<game::BubbleType> {
    static constexpr std::pair<const char*, game::BubbleType> values[] = {
        {"Money", game::BubbleType::Money},
        {"RedPacket", game::BubbleType::RedPacket},
        {"Card", game::BubbleType::Card}};
};
