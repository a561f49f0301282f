#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Event.h"

namespace engine {

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<ScrollMovementType> {
    static constexpr std::pair<const char*, ScrollMovementType> values[] = {
        {"Unrestricted", ScrollMovementType::Unrestricted},
        {"Elastic", ScrollMovementType::Elastic},
        {"Clamped", ScrollMovementType::Clamped},
    };
};

// Scrolls `content` inside `viewport` (or this object's rectangle) by dragging: the content follows the
// pointer on the allowed axes, glides on with inertia after the release, and is kept inside the view
// (Clamped) or springs back into it (Elastic). onValueChanged gets the normalized position whenever the
// content moves. Normalized position: (0, 0) bottom-left of the content in view, (1, 1) top-right.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Event<Vector2> onValueChanged;

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate(float dt) override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    RectTransform* ViewRect() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    void SetNormalized(float value, int axis);
    void NotifyIfMoved();

    Vector2 pointerStartLocal_{};
    Vector2 contentStart_{};
    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 prevPosition_{};
    Rect prevContentBounds_{};
    Rect prevViewBounds_{};
};

}  // namespace engine
