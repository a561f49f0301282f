#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The pulsing new-floor button of the waiting floor: a tap starts the new-floor check; a pointing
// finger shows when the guide asks for it.
class NewFloorButton : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    // Set in the template.
    engine::Ref<engine::SpriteRenderer> btnRenderer;
    engine::Ref<engine::SceneObject> finger;

    void TipFingerScale();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Start() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void Tint(float grey);
    void HideFinger();
};

}  // namespace game
