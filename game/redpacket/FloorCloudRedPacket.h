#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace game {

// The red packet in a floor's special cloud; the floor that carries it gives it the floor number each
// time it receives its data. A tap on the top floor in business, while nothing is under construction,
// opens the floor's red packet through the box animation; otherwise a toast names the floor to finish.
class FloorCloudRedPacket : public engine::Component, public engine::IPointerClickHandler {
public:
    int floorIndex = 0;

    void SetFloorIndex(int index) { floorIndex = index; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
