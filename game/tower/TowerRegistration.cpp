/*
 * Fills the component registry with the classes of the tower scene and the main screen, tying each
 * C++ type to a string spelled like the type. No call uses the result of another, and the function
 * hands nothing back to its caller.
 */
#include "game/tower/TowerRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/tower/BottomBarScript.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameBonusDialog.h"
#include "game/tower/BuildGameBubble.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "game/tower/BuildGameResultDialog.h"
#include "game/tower/BuildGameSelectionDialog.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/BuildNoWorkerNoticeUI.h"
#include "game/tower/CoinAnimateContrl.h"
#include "game/tower/CurrencyText.h"
#include "game/tower/DebugView.h"
#include "game/tower/Entry.h"
#include "game/tower/ExitTipAlertUI.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorLevelIcon.h"
#include "game/tower/FloorLevelUpDialog.h"
#include "game/tower/FloorWorker.h"
#include "game/tower/FloorWorkerDefault.h"
#include "game/tower/GameLifeCycle.h"
#include "game/tower/GameManager.h"
#include "game/tower/MainUI.h"
#include "game/tower/NewFloorButton.h"
#include "game/tower/NextSiteMarker.h"
#include "game/tower/RedDotManager.h"
#include "game/tower/SettingSwitchView.h"
#include "game/tower/TopBar.h"
#include "game/tower/TopBarLeft.h"
#include "game/tower/TopMainInfo.h"

namespace game {

void RegisterTowerComponents() {
    using engine::ComponentRegistry;
    // The compiler checks the type in the angle brackets but not the string. Renaming a class
    // therefore leaves its registered name as it was, and a mistyped string still builds; whatever
    // looks the class up by name has to use the string given here.
    ComponentRegistry::Register<BuildGame>("BuildGame");
    ComponentRegistry::Register<BuildGameTouchHandler>("BuildGameTouchHandler");
    ComponentRegistry::Register<Floor>("Floor");
    ComponentRegistry::Register<FloorWorker>("FloorWorker");
    ComponentRegistry::Register<FloorWorkerDefault>("FloorWorkerDefault");
    ComponentRegistry::Register<NewFloorButton>("NewFloorButton");
    ComponentRegistry::Register<NextSiteMarker>("NextSiteMarker");
    // A component of its own beside FloorLevelIcon, though the include list has no header named
    // after it. Registering one of the two does not cover the other, so both lines are needed.
    ComponentRegistry::Register<FloorLevelIconRenderer>("FloorLevelIconRenderer");
    ComponentRegistry::Register<FloorLevelIcon>("FloorLevelIcon");
    ComponentRegistry::Register<FloorLevelUpDialog>("FloorLevelUpDialog");
    // Like the icon renderer, this dialog has no include under its own name and still needs its
    // own entry next to FloorLevelUpDialog.
    ComponentRegistry::Register<FloorLevelUpResultDialog>("FloorLevelUpResultDialog");
    ComponentRegistry::Register<BuildGameBubbleManager>("BuildGameBubbleManager");
    ComponentRegistry::Register<BuildGameBubble>("BuildGameBubble");
    ComponentRegistry::Register<CoinAnimateContrl>("CoinAnimateContrl");
    ComponentRegistry::Register<MainUI>("MainUI");
    // TopBar, TopBarLeft and TopMainInfo derive directly from engine::Component and not from one
    // another, so each has its own entry.
    ComponentRegistry::Register<TopBar>("TopBar");
    ComponentRegistry::Register<TopBarLeft>("TopBarLeft");
    ComponentRegistry::Register<TopMainInfo>("TopMainInfo");
    ComponentRegistry::Register<BottomBarScript>("BottomBarScript");
    ComponentRegistry::Register<CurrencyText>("CurrencyText");
    ComponentRegistry::Register<RedDotManager>("RedDotManager");
    ComponentRegistry::Register<DebugView>("DebugView");
    ComponentRegistry::Register<BuildGameSelectionDialog>("BuildGameSelectionDialog");
    ComponentRegistry::Register<BuildNoWorkerNoticeUI>("BuildNoWorkerNoticeUI");
    ComponentRegistry::Register<BuildGameResultDialog>("BuildGameResultDialog");
    ComponentRegistry::Register<BuildGameBonusDialog>("BuildGameBonusDialog");
    ComponentRegistry::Register<ExitTipAlertUI>("ExitTipAlertUI");
    // Windows go through the same registry as plain components: SettingSwitchView derives from
    // UIWindow.
    ComponentRegistry::Register<SettingSwitchView>("SettingSwitchView");
    // These last three are also registered by RegisterStartupComponents with the same types and
    // names, so keep the two lists in step.
    ComponentRegistry::Register<Entry>("Entry");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<GameLifeCycle>("GameLifeCycle");
}

}  // namespace game
