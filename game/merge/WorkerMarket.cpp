/*
 * Opens the worker shop from a click: Start binds WorkerMarketClick when the object has a Button,
 * and the click shows the dialog, records the event and then dispatches the market red-dot event
 * without arguments.
 */
#include "game/merge/WorkerMarket.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/platform/Usager.h"

namespace game {

void WorkerMarket::Start() {
    if (auto* button = Owner()->GetComponent<engine::Button>())
        BindClick(button, this, &WorkerMarket::WorkerMarketClick);
}

void WorkerMarket::WorkerMarketClick() {
    ParamMap param;
    // The button's own object is the anchor for the opening animation.
    param[UIManager::AnimationAnchor] = engine::Ref<engine::SceneObject>(Owner());
    UIManager::GetInstance().ShowDialog(UIManager::WorkerShopAlertUI, param, true);
    Usager::Record("Market_Homepage_Click");
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_MAINUI_REDDOT_MARKET, nullptr);
}

}  // namespace game
