/*
 * Ties the profit-cat page, dialog and entry classes to the string names under which the component
 * registry knows them. RegisterCashProfitComponents has to run before one of these names is looked
 * up there.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/cash/CashProfitDialogs.h"
#include "game/cash/CashProfitEntry.h"
#include "game/cash/CashProfitLimitDialogs.h"
#include "game/cash/CashProfitLimitEntry.h"
#include "game/cash/CashProfitMainPage.h"
#include "game/cash/CashRegistration.h"

namespace game {

void RegisterCashProfitComponents() {
    using engine::ComponentRegistry;
    // The compiler doesn't check the string against the class, so renaming a class leaves its
    // registered name unchanged, and whatever refers to that name must be kept in step.
    ComponentRegistry::Register<CashProfitMainPage>("CashProfitMainPage");
    ComponentRegistry::Register<FuCatItemUI>("FuCatItemUI");
    ComponentRegistry::Register<CashProfitEntry>("CashProfitEntry");
    ComponentRegistry::Register<CashProfitLimitEntry>("CashProfitLimitEntry");
    ComponentRegistry::Register<CashProfitLimitLockedDialog>("CashProfitLimitLockedDialog");
    ComponentRegistry::Register<CashProfitLimitUnlockDialog>("CashProfitLimitUnlockDialog");
    ComponentRegistry::Register<CashProfitLimitResultDialog>("CashProfitLimitResultDialog");
    ComponentRegistry::Register<CashProfitMergeResultAleartUI>("CashProfitMergeResultAleartUI");
    ComponentRegistry::Register<CashProfitCatConvertDialog>("CashProfitCatConvertDialog");
    ComponentRegistry::Register<CashProfitIntroDialog>("CashProfitIntroDialog");
}

}  // namespace game
