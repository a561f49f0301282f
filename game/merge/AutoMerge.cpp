/*
 * Polls BuffManager from Update and turns the answer into a countdown label, a start or stop event
 * and a merge on the board. It keeps no buff time of its own: _buffState is just the last answer,
 * held so that SetBuffState can tell a change from a repeat. A tap opens the dialog without
 * starting the buff; a later poll notices that time was added.
 */
#include "game/merge/AutoMerge.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/MTimeUtil.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/merge/AutoMergeBuffChange.h"
#include "game/merge/BuffManager.h"
#include "game/merge/MergeGame.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

void AutoMerge::Describe(engine::FieldVisitor& v) {
    v("countDown", countDown);
    v("countDownText", countDownText);
}

void AutoMerge::Awake() {
    if (countDown) countDown->SetActive(false);
    // Set directly, so no event goes out here; a buff restored from storage is announced by the
    // first check in Update.
    _buffState = false;
    // The auto-merge entry opens its dialog on a tap.
    if (auto* button = Owner()->GetComponent<engine::Button>())
        BindClick(button, this, &AutoMerge::AutoMergeClick);
}

void AutoMerge::SetBuffState(bool state) {
    // Update calls this on each check, so without this return listeners would get the event every
    // 0.75 s.
    if (state == _buffState) return;
    if (countDown) countDown->SetActive(state);
    // Stored before the dispatch, so a listener that asks BuffState() sees the new value. The
    // event object is a local, so listeners must not keep its address.
    _buffState = state;
    AutoMergeBuffChange change;
    change.state = state;
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_AUTO_MERGE_BUFF_CHANGE, nullptr, &change);
}

void AutoMerge::AutoMergeClick() {
    ParamMap param;
    param[UIManager::AnimationAnchor] = engine::Ref<engine::SceneObject>(Owner());
    UIManager::GetInstance().ShowDialog(UIManager::AutoMergeAlertUI, param, true);
    BuffManager* buffs = BuffManager::Instance();
    const bool running = buffs && buffs->HasBuffWithType(BuffType::AutoMerge);
    Usager::Record("AutoMerge_Homepage_Click", {KeyValuePairExt::Paired("type", running)});
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_MAINUI_REDDOT_AUTOMERGE, nullptr);
}

void AutoMerge::Update(float dt) {
    _timer += dt;
    if (_timer < CheckInterval) return;
    BuffManager* buffs = BuffManager::Instance();
    if (buffs && buffs->HasBuffWithType(BuffType::AutoMerge)) {
        if (countDownText)
            countDownText->SetText(
                MTimeUtil::FormatTwoWithSecond(buffs->GetBuffTimeWithType(BuffType::AutoMerge)));
        SetBuffState(true);
        // Never while the player holds or flies a worker: the pair may be the one under the finger.
        if (MergeGame* board = MergeGame::Instance(); board && !board->Moving) {
            // One pair per check: three waiting pairs need three checks. Fewer than two indexes
            // means there is nothing to merge.
            std::vector<int> pair = board->FindSameTwoBuildingIndex();
            if (pair.size() >= 2) board->MergeLevelUp(pair[0], pair[1], false);
        }
    } else {
        SetBuffState(false);
    }
    // Overshoot is dropped: a 1.6 s frame gives one check, not two.
    _timer = 0;
}

}  // namespace game
