/*
 * Enters the tower scene's component classes in the engine's ComponentRegistry, each under a
 * string equal to its class name.
 */
#include "game/tower/SceneRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameBubble.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/CoinAnimateContrl.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorLevelIcon.h"
#include "game/tower/FloorLevelUpDialog.h"
#include "game/tower/FloorWorker.h"
#include "game/tower/FloorWorkerDefault.h"
#include "game/tower/NewFloorButton.h"
#include "game/tower/NextSiteMarker.h"

namespace game {

// There is no guard against a second call here, so repeating it relies on Register accepting a
// name it already holds. A new tower component needs both its header above and a line below.
void RegisterTowerSceneComponents() {
    using engine::ComponentRegistry;
    // The name is a plain string, separate from the template argument: renaming a class does not
    // change the name it is registered under.
    ComponentRegistry::Register<BuildGame>("BuildGame");
    ComponentRegistry::Register<BuildGameTouchHandler>("BuildGameTouchHandler");
    ComponentRegistry::Register<Floor>("Floor");
    ComponentRegistry::Register<FloorWorker>("FloorWorker");
    ComponentRegistry::Register<FloorWorkerDefault>("FloorWorkerDefault");
    ComponentRegistry::Register<NewFloorButton>("NewFloorButton");
    ComponentRegistry::Register<NextSiteMarker>("NextSiteMarker");
    // This class has no header of its own name above; it comes in through one of the others, as
    // does FloorLevelUpResultDialog.
    ComponentRegistry::Register<FloorLevelIconRenderer>("FloorLevelIconRenderer");
    ComponentRegistry::Register<FloorLevelIcon>("FloorLevelIcon");
    ComponentRegistry::Register<FloorLevelUpDialog>("FloorLevelUpDialog");
    ComponentRegistry::Register<FloorLevelUpResultDialog>("FloorLevelUpResultDialog");
    ComponentRegistry::Register<BuildGameBubbleManager>("BuildGameBubbleManager");
    ComponentRegistry::Register<BuildGameBubble>("BuildGameBubble");
    ComponentRegistry::Register<CoinAnimateContrl>("CoinAnimateContrl");
}

}  // namespace game
