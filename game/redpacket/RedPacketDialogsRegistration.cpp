/*
 * Enters the red-packet dialogs, the envelope page and the cash pages in the component registry,
 * each class paired with its name as a string. It keeps no state of its own.
 */
#include "game/redpacket/RedPacketDialogsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/redpacket/RedCashPacketDialog.h"
#include "game/redpacket/RedCashRankItem.h"
#include "game/redpacket/RedCashValuePage.h"
#include "game/redpacket/RedPacketBoxAnimateDialog.h"
#include "game/redpacket/RedPacketCoinDialog.h"
#include "game/redpacket/RedPacketDialog.h"
#include "game/redpacket/RedPacketNewDialog.h"
#include "game/redpacket/UserRedEnvelopeUI.h"

namespace game {

void RegisterRedPacketDialogs() {
    using engine::ComponentRegistry;
    // The name is a plain string that the compiler doesn't check against the class, so renaming a
    // class means changing both.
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
