#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/CameraRef.h"

namespace game {

// The touch area over the tower: a drag scrolls the camera with the finger and glides on after the
// release; a board worker dropped here goes to a station of the floor under construction. It takes no
// click, so a tap here is the tower's: it clicks the floor or button under it.
class BuildGameTouchHandler : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler,
                              public engine::IDropHandler {
public:
    // A drag moved the camera since the last press: a tap on a floor in business then opens nothing.
    static inline bool draged = false;

    engine::CameraRef uiCam;  // set in the scene; empty: the canvas's own camera
    float currentCameraPosition = 0;
    engine::Vector2 startPosition{};
    float _lastSpeed = 0;
    bool _inertia = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

    // One step of the glide with the frame time.
    void Glide(float dt);

    int ExecutionOrder() const override;
    void Start() override;
    void Update(float dt) override { Glide(dt); }
    void Describe(engine::FieldVisitor& v) override;

private:
    // The pointer in this element's rectangle; none when it cannot be converted.
    bool LocalPoint(engine::Vector2 screen, engine::Vector2& out) const;
};

}  // namespace game
