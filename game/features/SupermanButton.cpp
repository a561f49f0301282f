/*
 * Polls the speed-up buff about twice a second to keep a countdown badge current, and opens the
 * superman dialog on a tap. Update compares the buff with _buffState and switches the badge only
 * on a change, so _buffState must match what is on screen.
 */
#include "game/features/SupermanButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/MTimeUtil.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

bool SpeedUpRuns() {
    BuffManager* buffs = BuffManager::Instance();
    return buffs && buffs->HasBuffWithType(BuffType::SpeedUpBuilding);
}

}  // namespace

void SupermanButton::Describe(engine::FieldVisitor& v) {
    v("countDown", countDown);
    v("countDownText", countDownText);
}

// Hides the badge and clears _buffState together; if they disagreed, Update would see no change
// and leave the badge wrong until the buff next started or ended.
void SupermanButton::Awake() {
    button = Owner()->GetComponent<engine::Button>();
    if (countDown) countDown->SetActive(false);
    _buffState = false;
    BindClick(button, this, &SupermanButton::OnSupermanBtnClick);
}

void SupermanButton::Update(float dt) {
    _timer += dt;
    // The badge can lag behind the buff by a little over half a second: frames of 0.2 s act on the
    // third one, at 0.6.
    if (_timer <= kRefreshSeconds) return;
    _timer = 0;
    const bool runs = SpeedUpRuns();
    // The text is written before the badge is shown below, so it doesn't appear with the time of
    // an earlier buff.
    if (runs && countDownText)
        countDownText->SetText(MTimeUtil::FormatTwoWithSecond(
            BuffManager::Instance()->GetBuffTimeWithType(BuffType::SpeedUpBuilding)));
    if (runs != _buffState) {
        _buffState = runs;
        if (countDown) countDown->SetActive(runs);
    }
}

void SupermanButton::OnSupermanBtnClick() {
    // The button's own object goes along as the anchor for the dialog's animation.
    ParamMap param{{UIManager::AnimationAnchor, engine::Ref<engine::SceneObject>(Owner())}};
    UIManager::GetInstance().ShowDialog(UIManager::SupermanAlertUI, param, true);
    Usager::Record("Super_Enter_Click", {KeyValuePairExt::Paired("statuss", SpeedUpRuns())});
}

}  // namespace game
