#pragma once

#include "engine/scene/Component.h"

namespace game {

// The red packet in a floor's special cloud; the floor that carries it gives it the floor number each
// time it receives its data.
class FloorCloudRedPacket : public engine::Component {
public:
    int floorIndex = 0;

    void SetFloorIndex(int index) { floorIndex = index; }

    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
