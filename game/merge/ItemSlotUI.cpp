/*
 * Draws one board slot from its shared ItemSlotData and keeps it current through two events, a
 * changed worker and the auto-merge buff. The model stays in charge: RefreshUI reads the slot
 * status, picks the picture and passes the refresh on to the item view. Listeners live only
 * between OnEnable and OnDisable.
 */
#include "game/merge/ItemSlotUI.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/common/BuildGameDefine.h"
#include "game/merge/AutoMergeBuffChange.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/WorkerChangedEventArgs.h"

namespace game {

void ItemSlotUI::Describe(engine::FieldVisitor& v) {
    v("status_icon_sprites", status_icon_sprites);
    v("status_icon", status_icon);
    v("status_light", status_light);
}

void ItemSlotUI::OnEnable() {
    EventManager& events = EventManager::Instance();
    // Both listeners are registered under this object, so the single RemoveEventListeners(this) in
    // OnDisable drops them before their captured pointer can go stale.
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnWorkerChanged(s, a); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_AUTO_MERGE_BUFF_CHANGE,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnAutoMergeBuffChange(s, a); }, this);
}

void ItemSlotUI::OnDisable() {
    EventManager::Instance().RemoveEventListeners(this);
    StopLighting();
}

void ItemSlotUI::RefreshUI() {
    if (!slotData) return;
    const int status = static_cast<int>(slotData->slotStatus);
    if (status >= 0 && status <= 2) {
        if (engine::Image* icon = status_icon.Get()) {
            // The status is the index into the sprite list: status 1 needs at least two sprites.
            // With a shorter list the old picture stays, but is still shown.
            if (status < static_cast<int>(status_icon_sprites.size()))
                icon->SetSprite(status_icon_sprites[status]);
            icon->Owner()->SetActive(true);
        }
    }
    if (MergeItemUI* item = GetMergeItem()) item->RefreshUI();
}

MergeItemUI* ItemSlotUI::GetMergeItem() const {
    // Model and view must agree. An item whose view is not built yet gives none, which
    // RefreshGameboard takes as the sign to build it.
    if (!slotData || slotData->slotStatus != SlotStatus::item || Owner()->ChildCount() <= 1) return nullptr;
    return Owner()->Child(1)->GetComponent<MergeItemUI>();
}

void ItemSlotUI::StartLighting() {
    // Clears an earlier fade first, so repeated buff events never stack two loops and each starts
    // from alpha 0. One full glow takes 1.6 s, 0.8 up and 0.8 down.
    StopLighting();
    if (engine::Image* light = status_light.Get())
        engine::UiTweens::Fade(light, 1.0f, 0.8f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void ItemSlotUI::StopLighting() {
    engine::Image* light = status_light.Get();
    if (!light) return;
    // The endless fade has to be killed before the colour is set, or its next step would bring the
    // glow back.
    engine::TweenManager::Kill(light);
    light->SetColor(engine::Color{1, 1, 1, 0});
}

void ItemSlotUI::OnWorkerChanged(const EventManager::Sender&, const EventArgs* args) {
    const auto* changed = EventArgs::As<WorkerChangedEventArgs>(args);
    if (changed && slotData && changed->worker_index == slotData->item_index) RefreshUI();
}

void ItemSlotUI::OnAutoMergeBuffChange(const EventManager::Sender&, const EventArgs* args) {
    const auto* change = EventArgs::As<AutoMergeBuffChange>(args);
    if (!change) return;
    if (change->state)
        StartLighting();
    else
        StopLighting();
}

}  // namespace game
