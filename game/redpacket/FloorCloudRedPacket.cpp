#include "game/redpacket/FloorCloudRedPacket.h"

#include "engine/scene/Field.h"

namespace game {

void FloorCloudRedPacket::Describe(engine::FieldVisitor& v) {
    v("floorIndex", floorIndex);
}

}  // namespace game
