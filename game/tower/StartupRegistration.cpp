/*
 * Puts six start-up component classes into the component registry, each under a string equal to
 * its class name.
 */
#include "game/tower/StartupRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/platform/Agreement.h"
#include "game/platform/PermissionDeniedDialog.h"
#include "game/platform/PolicyWebView.h"
#include "game/tower/Entry.h"
#include "game/tower/GameLifeCycle.h"
#include "game/tower/GameManager.h"

namespace game {

void RegisterStartupComponents() {
    // RegisterTowerComponents registers Entry, GameManager and GameLifeCycle under the same names,
    // so a changed name has to change in both functions.
    engine::ComponentRegistry::Register<Entry>("Entry");
    engine::ComponentRegistry::Register<Agreement>("Agreement");
    engine::ComponentRegistry::Register<PolicyWebView>("PolicyWebView");
    engine::ComponentRegistry::Register<GameManager>("GameManager");
    engine::ComponentRegistry::Register<GameLifeCycle>("GameLifeCycle");
    engine::ComponentRegistry::Register<PermissionDeniedDialog>("PermissionDeniedDialog");
}

}  // namespace game
