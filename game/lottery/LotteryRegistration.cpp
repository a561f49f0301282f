/*
 * Binds fourteen component classes of the lucky draw to string names in the engine's
 * ComponentRegistry, all in one function that keeps no state of its own.
 */
#include "game/lottery/LotteryRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/lottery/LotteryBubble.h"
#include "game/lottery/LotteryDrawRewardDialog.h"
#include "game/lottery/LotteryExchangeDialog.h"
#include "game/lottery/LotteryGetRewardDialog.h"
#include "game/lottery/LotteryMoreInfoView.h"
#include "game/lottery/LotteryMyRewardView.h"
#include "game/lottery/LotteryNewRewardView.h"
#include "game/lottery/LotteryPlayView.h"
#include "game/lottery/LotteryTipDialog.h"
#include "game/lottery/LotteryView.h"
#include "game/lottery/OverturnCard.h"
#include "game/lottery/OverturnCardView.h"

namespace game {

// Each string repeats its class name letter for letter. The compiler checks only the template
// argument, so a misspelt string still builds; rename both together. Registering a class needs its
// full definition from the includes above. LotteryPlayItem and LotteryDayItem have no header of
// their own there, so their definitions come in through one of the others, and dropping an include
// that looks unused can break this function.
void RegisterLotteryComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<OverturnCard>("OverturnCard");
    ComponentRegistry::Register<OverturnCardView>("OverturnCardView");
    ComponentRegistry::Register<LotteryView>("LotteryView");
    ComponentRegistry::Register<LotteryPlayView>("LotteryPlayView");
    ComponentRegistry::Register<LotteryPlayItem>("LotteryPlayItem");
    ComponentRegistry::Register<LotteryMyRewardView>("LotteryMyRewardView");
    ComponentRegistry::Register<LotteryNewRewardView>("LotteryNewRewardView");
    ComponentRegistry::Register<LotteryBubble>("LotteryBubble");
    ComponentRegistry::Register<LotteryMoreInfoView>("LotteryMoreInfoView");
    ComponentRegistry::Register<LotteryDayItem>("LotteryDayItem");
    ComponentRegistry::Register<LotteryTipDialog>("LotteryTipDialog");
    ComponentRegistry::Register<LotteryGetRewardDialog>("LotteryGetRewardDialog");
    ComponentRegistry::Register<LotteryDrawRewardDialog>("LotteryDrawRewardDialog");
    ComponentRegistry::Register<LotteryExchangeDialog>("LotteryExchangeDialog");
}

}  // namespace game
