#pragma once

#include <functional>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
class RectTransform;
}

namespace game {

// The guide's dark background: it covers its rectangle except the hole over `hole`, takes the taps
// that land outside the hole and lets those inside through to whatever lies below.
class GuideMask : public engine::Graphic,
                  public engine::ICanvasRaycastFilter,
                  public engine::IPointerClickHandler {
public:
    // Set in the template: the rectangle that is the hole (none: no hole).
    engine::Ref<engine::RectTransform> hole;
    // A tap on the dark part.
    std::function<void()> onClick;

    // The hole on the screen; none when there is no hole or it has no size.
    std::optional<engine::Rect> HoleOnScreen() const;

    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::IPointerCamera* eventCamera) const override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void LateUpdate(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    std::optional<engine::Rect> drawnHole_;
};

}  // namespace game
