#include "game/redpacket/RedPacketActivityRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/merge/MergeNeighbours.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/CountdownRedPacket.h"
#include "game/redpacket/EnergyRedPacket.h"
#include "game/redpacket/FloorCloudRedPacket.h"
#include "game/redpacket/FloorConstructionRedPacket.h"
#include "game/redpacket/FloorWaitRedPacket.h"
#include "game/tower/StartupNeighbours.h"

namespace game {

void RegisterRedPacketActivity() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ActivityManager>("ActivityManager");
    ComponentRegistry::Register<CountdownRedPacket>("CountdownRedPacket");
    ComponentRegistry::Register<EnergyRedPacket>("EnergyRedPacket");
    ComponentRegistry::Register<FloorCloudRedPacket>("FloorCloudRedPacket");
    ComponentRegistry::Register<FloorWaitRedPacket>("FloorWaitRedPacket");
    ComponentRegistry::Register<FloorConstructionRedPacket>("FloorConstructionRedPacket");

    StartupNeighbours::AddActivityManager = [](engine::SceneObject* lifecycleObject) {
        if (lifecycleObject && !lifecycleObject->GetComponent<ActivityManager>())
            lifecycleObject->AddComponent<ActivityManager>();
    };
    StartupNeighbours::HasActivityManager = [] { return ActivityManager::Instance() != nullptr; };
    StartupNeighbours::InitCountdownRedPacket = [] {
        if (ActivityManager* activity = ActivityManager::Instance()) activity->InitCountdownRedPacket();
    };
    StartupNeighbours::CheckCountdownRedPacketCanGet = [] {
        ActivityManager* activity = ActivityManager::Instance();
        return activity && activity->CheckCountdownRedPacketCanGet();
    };
    MergeNeighbours::AddRedPacketEnergy = [](int energy) {
        if (ActivityManager* activity = ActivityManager::Instance()) activity->AddRedPacketEnergy(energy);
    };
}

}  // namespace game
