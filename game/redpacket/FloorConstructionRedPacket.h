#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace game {

// A red packet along the construction line of the floor under construction (the floor hides it and
// offers its packet once the progress passes it); a tap only explains.
class FloorConstructionRedPacket : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
