/*
 * Enters the red-packet components into the engine's registry under fixed names, by which they can
 * then be looked up.
 */
#include "game/redpacket/RedPacketActivityRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/CountdownRedPacket.h"
#include "game/redpacket/EnergyRedPacket.h"
#include "game/redpacket/FloorCloudRedPacket.h"
#include "game/redpacket/FloorConstructionRedPacket.h"
#include "game/redpacket/FloorWaitRedPacket.h"

namespace game {

void RegisterRedPacketActivity() {
    using engine::ComponentRegistry;
    // The string is the key and is independent of the C++ name, so renaming a class here does not
    // require a new key, while changing the string breaks whatever asks for the old one.
    ComponentRegistry::Register<ActivityManager>("ActivityManager");
    ComponentRegistry::Register<CountdownRedPacket>("CountdownRedPacket");
    ComponentRegistry::Register<EnergyRedPacket>("EnergyRedPacket");
    ComponentRegistry::Register<FloorCloudRedPacket>("FloorCloudRedPacket");
    ComponentRegistry::Register<FloorWaitRedPacket>("FloorWaitRedPacket");
    ComponentRegistry::Register<FloorConstructionRedPacket>("FloorConstructionRedPacket");
}

}  // namespace game
