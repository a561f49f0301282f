#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace game {

// The red packet of a floor that still waits to be built; a tap only explains.
class FloorWaitRedPacket : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
