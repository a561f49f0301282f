/*
 * Draws one MergeItemData record as a box, a worker or a red envelope and keeps the flags that say
 * what the player may do with it. SetData stores the shared record and RefreshUI redraws from it,
 * so a change inside the record shows only after another refresh; the worker-changed event
 * triggers one. The begin-drag and end-drag events switch the merge hint on and off without
 * touching the record. Awake has to find the cloud before an opening animation can play.
 */
#include "game/merge/MergeItemUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/GameUtils.h"
#include "game/framework/WidgetUtils.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/OpenBoxClound.h"
#include "game/tower/GameManager.h"

namespace game {

void MergeItemUI::Describe(engine::FieldVisitor& v) {
    v("itemIcon", itemIcon);
    v("itemLevelTxt", itemLevelTxt);
    v("wireframe_image", wireframe_image);
    v("levelTip", levelTip);
    v("go_giftbox", go_giftbox);
    v("go_item", go_item);
    v("go_red", go_red);
}

void MergeItemUI::Awake() {
    if (engine::SceneObject* cloud = GameUtils::DeepFindChild(Owner(), "OpenBoxCloud"))
        openCloud = cloud->GetComponent<OpenBoxClound>();
    if (itemIcon) itemIconAnim = itemIcon->Owner()->GetComponent<engine::Animator>();
}

void MergeItemUI::Start() {
    // RefreshUI leaves the three flags alone for a worker, so within this class a worker gets them
    // here, from the record present when Start runs.
    const bool worker = data && data->type == MergeItemType::TYPE_WOKRER;
    Movable = worker;
    Mergable = worker;
    Recallable = worker;
    EventManager& events = EventManager::Instance();
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnWorkerChanged(s, a); }, this);
    events.AddEventListener(
        MergeGameEventDefine::BeginDrag,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnBeginDrag(s, a); }, this);
    events.AddEventListener(
        MergeGameEventDefine::EndDrag,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnEndDrag(s, a); }, this);
    UIMoudle::Start();
}

// The listeners capture this and were added with it as their owner, so one call drops all three; a
// later event would otherwise run on a destroyed view.
void MergeItemUI::DestroyUIComponents() {
    EventManager::Instance().RemoveEventListeners(this);
}

void MergeItemUI::SetData(std::shared_ptr<MergeItemData> d) {
    data = std::move(d);
    RefreshUI();
}

void MergeItemUI::Wobble(engine::SceneObject* picture) {
    if (!picture) return;
    engine::Transform* t = picture->GetTransform();
    // An earlier swing loops without end, so it is stopped first; otherwise repeated refreshes
    // would pile up tweens on the same transform.
    engine::TweenManager::Kill(t);
    t->SetLocalEulerAngles({0, 0, 5});
    // Starts from the +5 degrees set above and swings to -5 in 0.25 s, then back, so a full cycle
    // takes 0.5 s.
    engine::Tweens::LocalRotate(t, {0, 0, -5}, 0.25f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    picture->SetActive(true);
}

void MergeItemUI::RefreshUI() {
    if (!data) return;
    switch (data->type) {
        case MergeItemType::TYPE_BOX: {
            SetShown(go_item, false);
            SetShown(go_red, false);
            SetShown(go_giftbox, true);
            if (engine::SceneObject* box = go_giftbox.Get()) {
                // With four pictures and ID 2, children 0, 1 and 3 are hidden and child 2 swings;
                // an ID outside the range hides them all.
                for (int i = 0; i < box->ChildCount(); ++i)
                    if (i != data->ID) box->Child(i)->SetActive(false);
                if (data->ID >= 0 && data->ID < box->ChildCount()) Wobble(box->Child(data->ID));
            }
            Movable = true;
            Mergable = false;
            Recallable = false;
            break;
        }
        case MergeItemType::TYPE_WOKRER: {
            SetShown(go_item, true);
            SetShown(go_giftbox, false);
            SetShown(go_red, false);
            auto row = data->StaticData();
            if (engine::Image* icon = itemIcon.Get()) {
                icon->SetSprite(row ? GameManager::WorkerIcon(row->icon) : nullptr);
                // The colour starts from white on each refresh, so a worker back from its station
                // loses the 0.45 alpha again.
                engine::Color c = engine::Color::White();
                if (data->OnStation) c.a = StationAlpha;
                icon->SetColor(c);
            }
            if (engine::Text* text = itemLevelTxt.Get()) text->SetText(row ? std::to_string(row->level) : "");
            break;
        }
        case MergeItemType::TYPE_RED: {
            SetShown(go_red, true);
            SetShown(go_item, false);
            SetShown(go_giftbox, false);
            if (engine::SceneObject* red = go_red.Get(); red && red->ChildCount() > 1) Wobble(red->Child(1));
            Movable = true;
            Mergable = false;
            Recallable = false;
            break;
        }
    }
}

void MergeItemUI::SetLevelTipVisible(bool visible) {
    SetShown(levelTip, visible);
}

int MergeItemUI::IndexFromData() const {
    return MergeGameLogic::Instance().IndexOfItem(data.get());
}

void MergeItemUI::HideAll() {
    SetShown(go_item, false);
    SetShown(go_giftbox, false);
    SetShown(go_red, false);
}

void MergeItemUI::PlayOpenBoxAnimation(std::function<void()> doneCallback) {
    if (engine::SceneObject* box = go_giftbox.Get();
        box && data && data->ID >= 0 && data->ID < box->ChildCount())
        box->Child(data->ID)->SetActive(false);
    // Without a cloud the callback runs right away, so the caller's next step still happens.
    if (OpenBoxClound* cloud = openCloud.Get())
        cloud->PlayOpenBoxCloud(std::move(doneCallback));
    else if (doneCallback)
        doneCallback();
}

void MergeItemUI::PlayCloudAnimation(std::function<void()> doneCallback) {
    // Nothing in this method shows the item again; that takes a RefreshUI.
    HideAll();
    if (OpenBoxClound* cloud = openCloud.Get())
        cloud->PlayOpenBoxCloud(std::move(doneCallback));
    else if (doneCallback)
        doneCallback();
}

void MergeItemUI::StopIconAnim() {
    if (engine::Animator* anim = itemIconAnim.Get()) anim->SetEnabled(false);
    if (engine::Image* icon = itemIcon.Get()) icon->GetTransform()->SetLocalScale(1.0f);
}

void MergeItemUI::StartIconAnim() {
    if (engine::Image* icon = itemIcon.Get()) icon->GetTransform()->SetLocalScale(1.0f);
    if (engine::Animator* anim = itemIconAnim.Get()) anim->SetEnabled(true);
}

void MergeItemUI::OnBeginDrag(const EventManager::Sender&, const EventArgs* args) {
    const auto* drag = EventArgs::As<BeginDragArgs>(args);
    if (!drag || !drag->item || !data || OnStation()) return;
    // The lifted item itself is left out by comparing records, not IDs: with ID 3 in hand, other
    // views with ID 3 light up, except those whose item is on a station, which returned above.
    if (drag->item != data && drag->item->ID == data->ID && wireframe_image)
        wireframe_image->Owner()->SetActive(true);
}

// Clears the hint without checking whether this view had it, so no frame outlasts the drag.
void MergeItemUI::OnEndDrag(const EventManager::Sender&, const EventArgs*) {
    if (wireframe_image) wireframe_image->Owner()->SetActive(false);
}

void MergeItemUI::OnWorkerChanged(const EventManager::Sender&, const EventArgs*) {
    RefreshUI();
}

}  // namespace game
