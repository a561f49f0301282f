/*
 * Enters the red-packet feature in the component registry: the activity manager, the countdown,
 * energy and floor packets, and then the dialogs and pages. Each call pairs a class with its name
 * as a string, and the function keeps no state of its own.
 */
#include "game/redpacket/RedPacketRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/CountdownRedPacket.h"
#include "game/redpacket/EnergyRedPacket.h"
#include "game/redpacket/FloorCloudRedPacket.h"
#include "game/redpacket/FloorConstructionRedPacket.h"
#include "game/redpacket/FloorWaitRedPacket.h"
#include "game/redpacket/RedCashPacketDialog.h"
#include "game/redpacket/RedCashRankItem.h"
#include "game/redpacket/RedCashValuePage.h"
#include "game/redpacket/RedPacketBoxAnimateDialog.h"
#include "game/redpacket/RedPacketCoinDialog.h"
#include "game/redpacket/RedPacketDialog.h"
#include "game/redpacket/RedPacketNewDialog.h"
#include "game/redpacket/UserRedEnvelopeUI.h"

namespace game {

void RegisterRedPacketComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ActivityManager>("ActivityManager");
    ComponentRegistry::Register<CountdownRedPacket>("CountdownRedPacket");
    ComponentRegistry::Register<EnergyRedPacket>("EnergyRedPacket");
    ComponentRegistry::Register<FloorCloudRedPacket>("FloorCloudRedPacket");
    ComponentRegistry::Register<FloorWaitRedPacket>("FloorWaitRedPacket");
    ComponentRegistry::Register<FloorConstructionRedPacket>("FloorConstructionRedPacket");
    // The eight entries from here down are the same ones RegisterRedPacketDialogs makes, under the
    // same names, so adding or renaming a dialog means keeping both lists in step.
    ComponentRegistry::Register<RedPacketNewDialog>("RedPacketNewDialog");
    ComponentRegistry::Register<RedPacketDialog>("RedPacketDialog");
    ComponentRegistry::Register<RedPacketBoxAnimateDialog>("RedPacketBoxAnimateDialog");
    ComponentRegistry::Register<UserRedEnvelopeUI>("UserRedEnvelopeUI");
    ComponentRegistry::Register<RedPacketCoinDialog>("RedPacketCoinDialog");
    ComponentRegistry::Register<RedCashValuePage>("RedCashValuePage");
    ComponentRegistry::Register<RedCashPacketDialog>("RedCashPacketDialog");
    ComponentRegistry::Register<RedCashRankItem>("RedCashRankItem");
}

}  // namespace game
