/*
 * Watches the double-income buff for the main screen. Awake finds the button, Start binds it, and
 * Update then polls BuffManager and the floor count about twice a second. A change of the answer
 * goes through SetBuffState, whose event switches effects such as DoubleIncomeEffect on and off.
 * The tap only opens the dialog; time added there shows up at a later poll.
 */
#include "game/merge/DoubleIncome.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/MTimeUtil.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/merge/DoubleIncomeBuffChange.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

void DoubleIncome::Describe(engine::FieldVisitor& v) {
    v("countDown", countDown);
    v("countDownText", countDownText);
}

void DoubleIncome::Awake() {
    button = Owner()->GetComponent<engine::Button>();
    if (countDown) countDown->SetActive(false);
    // No event goes out here; a buff restored from storage is announced by the first check in
    // Update.
    _buffState = false;
}

void DoubleIncome::Start() {
    if (engine::Button* b = button.Get()) {
        BindClick(b, this, &DoubleIncome::DoubleIncomeClick);
        // Set here as well, so the button is right from the start instead of waiting for the first
        // check.
        b->SetInteractable(BuildGameLogic::Instance().GetInBusinessFloorCount() > 0);
    }
}

void DoubleIncome::SetBuffState(bool state) {
    // Called on each check, so repeats stop here and listeners hear only real changes.
    if (state == _buffState) return;
    if (countDown) countDown->SetActive(state);
    // Stored before the dispatch, so BuffState() already agrees with the event. The event object
    // is a local and its address must not be kept.
    _buffState = state;
    DoubleIncomeBuffChange change;
    change.state = state;
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_DOUBLE_INCOME_BUFF_CHANGE, nullptr,
                                           &change);
}

void DoubleIncome::DoubleIncomeClick() {
    ParamMap param;
    param[UIManager::AnimationAnchor] = engine::Ref<engine::SceneObject>(Owner());
    UIManager::GetInstance().ShowDialog(UIManager::DoubleInComeAlertUI, param, true);
    BuffManager* buffs = BuffManager::Instance();
    const bool running = buffs && buffs->HasBuffWithType(BuffType::DoubleIncome);
    Usager::Record("Doublecoins_Homepage_Click", {KeyValuePairExt::Paired("type", running)});
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_MAINUI_REDDOT_DOUBLE, nullptr);
}

void DoubleIncome::Update(float dt) {
    _timer += dt;
    if (_timer <= CheckInterval) return;
    _timer = 0;
    BuffManager* buffs = BuffManager::Instance();
    const bool running = buffs && buffs->HasBuffWithType(BuffType::DoubleIncome);
    // The label is written before SetBuffState makes it visible, so it does not appear with an old
    // time.
    if (running && countDownText)
        countDownText->SetText(
            MTimeUtil::FormatTwoWithSecond(buffs->GetBuffTimeWithType(BuffType::DoubleIncome)));
    SetBuffState(running);
    // Floors can go in or out of business while this screen is up, so the state is refreshed on
    // each check.
    if (engine::Button* b = button.Get())
        b->SetInteractable(BuildGameLogic::Instance().GetInBusinessFloorCount() > 0);
}

}  // namespace game
