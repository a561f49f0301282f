/*
 * Enters the merge board's component classes in the engine's registry under string names. It has
 * no conditions and keeps no state of its own, but it has to run before anything asks the registry
 * for one of these names.
 */
#include "game/merge/MergeRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/merge/AutoMerge.h"
#include "game/merge/AutoMergeAlertUI.h"
#include "game/merge/BuffManager.h"
#include "game/merge/DoubleInComeAlertUI.h"
#include "game/merge/DoubleIncome.h"
#include "game/merge/DoubleIncomeEffect.h"
#include "game/merge/ItemSlotMoveHandler.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/OpenBoxClound.h"
#include "game/merge/SellButton.h"
#include "game/merge/SpawnButton.h"
#include "game/merge/SpawnCoinNotEnoutnAlertUI.h"
#include "game/merge/UpgradeWorkerAlertUI.h"
#include "game/merge/WorkerAlertItem.h"
#include "game/merge/WorkerMarket.h"
#include "game/merge/WorkerShopAlertUI.h"

namespace game {

void RegisterMergeComponents() {
    using engine::ComponentRegistry;
    // The string is the key. It repeats the C++ name letter for letter, odd spellings included,
    // and data that refers to the old key would no longer find the class if it were changed.
    ComponentRegistry::Register<MergeItemMoveHandler>("MergeItemMoveHandler");
    ComponentRegistry::Register<ItemSlotMoveHandler>("ItemSlotMoveHandler");
    ComponentRegistry::Register<SellButton>("SellButton");
    ComponentRegistry::Register<SpawnButton>("SpawnButton");
    ComponentRegistry::Register<WorkerMarket>("WorkerMarket");
    ComponentRegistry::Register<WorkerShopAlertUI>("WorkerShopAlertUI");
    ComponentRegistry::Register<WorkerAlertItem>("WorkerAlertItem");
    ComponentRegistry::Register<UpgradeWorkerAlertUI>("UpgradeWorkerAlertUI");
    ComponentRegistry::Register<SpawnCoinNotEnoutnAlertUI>("SpawnCoinNotEnoutnAlertUI");
    ComponentRegistry::Register<AutoMergeAlertUI>("AutoMergeAlertUI");
    ComponentRegistry::Register<DoubleInComeAlertUI>("DoubleInComeAlertUI");
    ComponentRegistry::Register<DoubleIncome>("DoubleIncome");
    ComponentRegistry::Register<DoubleIncomeEffect>("DoubleIncomeEffect");
    // OnBoardRedEvelope has no entry: it is a plain object built around a MergeGame reference, not
    // a component.
    ComponentRegistry::Register<MergeGame>("MergeGame");
    ComponentRegistry::Register<ItemSlotUI>("ItemSlotUI");
    ComponentRegistry::Register<MergeItemUI>("MergeItemUI");
    // MergeItemUI looks for this component on its descendant "OpenBoxCloud"; when it finds none,
    // its opening animations run their callback at once, with no cloud.
    ComponentRegistry::Register<OpenBoxClound>("OpenBoxClound");
    ComponentRegistry::Register<BuffManager>("BuffManager");
    ComponentRegistry::Register<AutoMerge>("AutoMerge");
}

}  // namespace game
