/*
 * Enters the lottery component types in the engine's component registry, each under a string key,
 * so that a component can be found by name. One call covers the page, its views with their item
 * types, the bubble and the dialogs.
 */
#include "game/lottery/LotteryViewsRegistration.h"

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

namespace game {

void RegisterLotteryViews() {
    // Each string is a lookup key that repeats its class name. If a class is renamed, keep its
    // string, or change whatever looks the component up by it at the same time. LotteryPlayItem
    // and LotteryDayItem have no header of their own in the list above; they come in with the
    // others.
    engine::ComponentRegistry::Register<LotteryView>("LotteryView");
    engine::ComponentRegistry::Register<LotteryPlayView>("LotteryPlayView");
    engine::ComponentRegistry::Register<LotteryPlayItem>("LotteryPlayItem");
    engine::ComponentRegistry::Register<LotteryMyRewardView>("LotteryMyRewardView");
    engine::ComponentRegistry::Register<LotteryNewRewardView>("LotteryNewRewardView");
    engine::ComponentRegistry::Register<LotteryBubble>("LotteryBubble");
    engine::ComponentRegistry::Register<LotteryMoreInfoView>("LotteryMoreInfoView");
    engine::ComponentRegistry::Register<LotteryDayItem>("LotteryDayItem");
    engine::ComponentRegistry::Register<LotteryTipDialog>("LotteryTipDialog");
    engine::ComponentRegistry::Register<LotteryGetRewardDialog>("LotteryGetRewardDialog");
    engine::ComponentRegistry::Register<LotteryDrawRewardDialog>("LotteryDrawRewardDialog");
    engine::ComponentRegistry::Register<LotteryExchangeDialog>("LotteryExchangeDialog");
}

}  // namespace game
