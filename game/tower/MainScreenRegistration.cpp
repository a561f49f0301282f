/*
 * Fills the component registry with the classes of the main screen, pairing each type with the
 * string that stands for it. It holds no state of its own; the entries live in ComponentRegistry.
 */
#include "game/tower/MainScreenRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/cash/BuildGameCashProfitUI.h"
#include "game/tower/BottomBarScript.h"
#include "game/tower/BuildGameBonusDialog.h"
#include "game/tower/BuildGameResultDialog.h"
#include "game/tower/BuildGameSelectionDialog.h"
#include "game/tower/BuildNoWorkerNoticeUI.h"
#include "game/tower/CurrencyText.h"
#include "game/tower/DebugView.h"
#include "game/tower/ExitTipAlertUI.h"
#include "game/tower/MainUI.h"
#include "game/tower/RedDotManager.h"
#include "game/tower/SettingSwitchView.h"
#include "game/tower/TopBar.h"
#include "game/tower/TopBarLeft.h"
#include "game/tower/TopMainInfo.h"

namespace game {

// Each string equals its class name and no two entries share one. Lookups by name depend on the
// string, so a renamed class must keep its string in step with the data that uses it. A new
// component needs its header included above and a line here.
void RegisterMainScreenComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MainUI>("MainUI");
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
    ComponentRegistry::Register<BuildGameCashProfitUI>("BuildGameCashProfitUI");
    ComponentRegistry::Register<ExitTipAlertUI>("ExitTipAlertUI");
    ComponentRegistry::Register<SettingSwitchView>("SettingSwitchView");
}

}  // namespace game
