/*
 * Turns pointer events on a board item into a tap action or a move. A press on a free worker lifts
 * it from its slot to the drag layer, drag events move it, and the release sends it back if it
 * still hangs on that layer. These steps share static state: the home slot and position, the
 * lifted view and the dragged one. From the lift on, the board's Moving mark and the "Moving" tag
 * on the layer refuse further presses; landing, drag end and destruction share the work of
 * clearing the marks.
 */
#include "game/merge/MergeItemMoveHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/OnBoardRedEvelope.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

constexpr const char* kMoving = "Moving";
constexpr const char* kUntagged = "Untagged";

// Accepts null, so a parent can be passed in without a check.
ItemSlotUI* SlotOf(engine::SceneObject* o) {
    return o ? o->GetComponent<ItemSlotUI>() : nullptr;
}

void Tag(const engine::Ref<engine::SceneObject>& o, const char* tag) {
    if (engine::SceneObject* p = o.Get()) p->SetTag(tag);
}

// Takes the worker off station `station`: through the tower scene when there is one, else on the tower
// model, which then saves both models as the scene would.
void RemoveStationWorker(int station) {
    if (BuildGame* scene = BuildGame::Instance()) {
        scene->RemoveWorker(station);
        return;
    }
    BuildGameLogic& tower = BuildGameLogic::Instance();
    // Worker id -1 means an empty station, which needs no change. The isChange result is not read,
    // because both saves below are forced.
    if (tower.GetCurrentWorkerID(station) != -1) {
        bool isChange = false;
        tower.SetWorker(station, -1, isChange);
    }
    tower.SaveGame(true);
    MergeGameLogic::Instance().SaveGame(true);
}

}  // namespace

MergeItemUI* MergeItemMoveHandler::Item() const {
    return Owner()->GetComponent<MergeItemUI>();
}

// With neither a camera nor a canvas the raw screen coordinates come back. Callers in this class
// use x and y of the result and set the depth to DragDepth themselves.
engine::Vector3 MergeItemMoveHandler::PointerWorld(engine::Vector2 screen,
                                                   const engine::SceneObject* reference) {
    MergeGame* board = MergeGame::Instance();
    if (board && board->UICamera) return board->UICamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    if (engine::Canvas* canvas = engine::FindCanvas(reference)) return canvas->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, 0};
}

void MergeItemMoveHandler::SetBlocksRaycasts(engine::SceneObject* item, bool blocks) {
    if (!item) return;
    if (auto* group = item->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = blocks;
}

void MergeItemMoveHandler::Reparent(engine::SceneObject* item, engine::SceneObject* parent) {
    if (!item) return;
    // The world position has to be read before SetParent, which changes what the local position is
    // relative to; writing it back afterwards keeps the item from jumping on screen.
    const engine::Vector3 world = item->GetTransform()->Position();
    item->SetParent(parent, false);
    item->GetTransform()->SetPosition(world);
}

void MergeItemMoveHandler::ReleaseLift(const engine::SceneObject* item) {
    // The comparison keeps the landing of one view from clearing the mark of another that was
    // lifted since.
    if (lifted_.Get() == item) lifted_.Reset();
}

void MergeItemMoveHandler::OnPointerDown(engine::PointerEventData& eventData) {
    // Cleared first, so that after any early return below OnBeginDrag cancels the drag and
    // OnPointerUp starts no flight.
    canDrag = false;
    MergeItemUI* item = Item();
    MergeGame* board = MergeGame::Instance();
    if (!item || !item->data || !board) return;
    engine::SceneObject* parent = Owner()->Parent();
    ItemSlotUI* slot = SlotOf(parent);
    const bool inSlot = slot && slot->slotData;

    // 1-2. A box or an envelope in a slot opens; it never starts a drag.
    if (item->data->type == MergeItemType::TYPE_BOX && inSlot) {
        board->OpenBox(slot->slotData->item_index, slot->slotData->slot_index, item);
        return;
    }
    if (item->data->type == MergeItemType::TYPE_RED && inSlot) {
        if (board->redEnvelope)
            board->redEnvelope->OpenRed(slot->slotData->item_index, slot->slotData->slot_index, item);
        return;
    }
    // 3. Refused presses.
    if (item->OnStation() || !item->Movable || board->Moving || !parent || parent->CompareTag(kMoving))
        return;
    // Looked up before any state changes, so a missing layer leaves the board unlocked and the
    // item in its slot.
    engine::SceneObject* layer = board->dragParent.Get();
    if (!layer) {
        engine::Log::Error("MergeItemMoveHandler: the board has no drag layer");
        return;
    }

    // 4. The lift.
    canDrag = true;
    engine::Transform* t = GetTransform();
    // Position and parent are recorded before the re-parenting; after it, Parent() would give the
    // drag layer and the way home would be lost.
    startPosition = t->Position();
    startParent = parent;
    Reparent(Owner(), layer);
    layer->SetTag(kMoving);
    board->Moving = true;
    // From here until ReleaseLift, OnDestroy of this view unlocks the board.
    lifted_ = Owner();
    item->SetLevelTipVisible(false);
    BeginDragArgs args;
    args.item = item->data;
    EventManager::Instance().DispatchEvent(MergeGameEventDefine::BeginDrag, EventManager::Sender(this),
                                           &args);
    if (engine::Image* icon = item->itemIcon.Get()) DoHighlightScaleAnim(icon->GetTransform());
    engine::Vector3 p = PointerWorld(eventData.position, layer);
    // With the pointer at world y 2.0 the item rises to 2.3 within 0.08 s; the first drag event
    // then holds it at 2.2.
    engine::Tweens::Move(t, {p.x, p.y + LiftHeight, DragDepth}, LiftTime).SetEase(engine::Ease::InOutCubic);
}

void MergeItemMoveHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    MergeItemUI* item = Item();
    MergeGame* board = MergeGame::Instance();
    if (!item || !item->Movable || !canDrag || !board) {
        // No drags, drop or drag end follow for this press.
        eventData.pointerDrag.Reset();
        return;
    }
    // Forgets the station left over from an earlier drag.
    enterStationIndex = -1;
    itemBeingDragged = Owner();
    Tag(startParent, kMoving);
    board->Moving = true;
    // The item hangs under the finger, so it must let raycasts through for the slot or button
    // beneath it to be hit.
    SetBlocksRaycasts(Owner(), false);
}

void MergeItemMoveHandler::OnDrag(engine::PointerEventData& eventData) {
    MergeItemUI* item = Item();
    if (!item || !item->Movable || itemBeingDragged.Get() != Owner()) return;
    // A lift tween that is still running would pull against the position set below.
    engine::TweenManager::Kill(Owner());
    engine::Vector3 p = PointerWorld(eventData.position, Owner());
    GetTransform()->SetPosition({p.x, p.y + DragHeight, DragDepth});
}

void MergeItemMoveHandler::OnPointerUp(engine::PointerEventData&) {
    MergeItemUI* item = Item();
    if (!item) return;
    // 1. The recall tap.
    if (item->OnStation() && item->Recallable && !engine::Input::AnyPointerDown()) {
        Recall(item);
        return;
    }
    // 2. The put-down and the flight home. An item lifted by this press always lands, also when it was
    // made immovable meanwhile (the guide restricts moves), so the board is never left locked.
    engine::SceneObject* home = startParent.Get();
    // startParent is static and may stem from another item's move, so canDrag, which belongs to
    // this view, decides whether there is anything to put down.
    if (!home || !canDrag) return;
    canDrag = false;
    MergeGame* board = MergeGame::Instance();
    engine::SceneObject* layer = Owner()->Parent();
    if (layer) layer->SetTag(kMoving);
    if (board) board->Moving = true;
    if (home->ChildCount() > 0) engine::Tweens::Scale(home->Child(0)->GetTransform(), 1.0f, 0.2f);
    EventManager::Instance().DispatchEvent(MergeGameEventDefine::EndDrag, nullptr);
    if (engine::Image* icon = item->itemIcon.Get()) DoCancelHighLightScaleAnim(icon->GetTransform());
    // An item that already has another parent than the drag layer gets no flight home.
    if (!board || layer != board->dragParent.Get()) return;
    // A press without a drag never reached OnBeginDrag, so raycasts are switched off here for the
    // flight.
    SetBlocksRaycasts(Owner(), false);
    // The callback runs 0.13 s later, when the view or its slot may be gone, so it holds
    // references and checks them instead of keeping raw pointers.
    engine::Ref<engine::SceneObject> self(Owner());
    engine::Ref<engine::SceneObject> homeRef(home);
    engine::Tweens::Move(GetTransform(), startPosition, HomeTime)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([self, homeRef] {
            engine::SceneObject* o = self.Get();
            if (!o) return;
            // Must come before Reparent: the parent is still the drag layer here, while afterwards
            // the slot would be untagged and the layer would stay busy.
            if (engine::SceneObject* parent = o->Parent()) parent->SetTag(kUntagged);
            if (MergeGame* b = MergeGame::Instance()) b->Moving = false;
            if (engine::SceneObject* slot = homeRef.Get()) Reparent(o, slot);
            SetBlocksRaycasts(o, true);
            ReleaseLift(o);
        });
}

void MergeItemMoveHandler::OnEndDrag(engine::PointerEventData&) {
    MergeItemUI* item = Item();
    // An item made immovable in the middle of its drag still passes, because it is the dragged
    // one; otherwise its slot would keep the busy tag and the view would stay deaf to raycasts.
    if (!item || (!item->Movable && itemBeingDragged.Get() != Owner())) return;
    itemBeingDragged.Reset();
    // The board's Moving mark is left alone here, since the flight home may still be running and
    // clears it on landing.
    Tag(startParent, kUntagged);
    SetBlocksRaycasts(Owner(), true);
}

void MergeItemMoveHandler::Recall(MergeItemUI* item) {
    // The icon's pulse comes before the checks, so a tap refused below, such as during the guide,
    // still shows a reaction.
    if (engine::Image* icon = item->itemIcon.Get()) {
        engine::Transform* t = icon->GetTransform();
        engine::Ref<engine::Transform> iconRef(t);
        engine::Tweens::Scale(t, 1.3f, 0.1f).SetEase(engine::Ease::InCubic).OnComplete([iconRef] {
            if (iconRef) engine::Tweens::Scale(iconRef.Get(), 1.0f, 0.1f).SetEase(engine::Ease::OutCubic);
        });
    }
    ItemSlotUI* slot = SlotOf(Owner()->Parent());
    if (!slot || !slot->slotData) return;
    if (GuideManager::InGuide() && GuideManager::Instance()->isGuideing) return;

    // The station that holds this worker is the one whose worker has its id (the board index says
    // nothing about stations).
    const int index = slot->slotData->item_index;
    // Copied now, because taking the item off the board below may destroy the view; item is used
    // again only in the branch that keeps it.
    const int id = item->data->ID;
    BuildGameLogic& tower = BuildGameLogic::Instance();
    int station = -1;
    // The first match wins: with workers 4, 7 and 7 on stations 0 to 2, id 7 gives station 1.
    for (int s = 0; s < 3 && station < 0; ++s)
        if (tower.GetCurrentWorkerID(s) == id) station = s;
    if (station >= 0) {
        // The station's worker comes back to the board through the tower's waiting pool, so the dimmed
        // copy leaves: the worker is never on the board twice.
        if (MergeGame* board = MergeGame::Instance())
            board->DeleteItem(index);
        else
            MergeGameLogic::Instance().SetItem(index, nullptr);
        RemoveStationWorker(station);
    } else {
        // No station holds it any more: the worker is simply free again.
        MergeGameLogic::Instance().SetItemOnStation(index, false);
        item->RefreshUI();
    }
    if (GuideManager* guide = GuideManager::Instance()) guide->NextStep();
    // The worker count is asked for after the station has been dealt with, not at the moment of
    // the tap.
    Usager::Record("Homepage_Worker_Back",
                   {KeyValuePairExt::Paired("source", tower.GetCurrentWorkerCount())});
}

void MergeItemMoveHandler::DoHighlightScaleAnim(engine::Transform* icon) {
    if (!icon) return;
    engine::Ref<engine::Transform> iconRef(icon);
    engine::Ref<engine::SceneObject> self(Owner());
    // The icon shrinks to 0.8 and then grows to 1.3, 0.15 s in all. The item's own scale is set to
    // 1 between the two steps, whether or not the icon still exists.
    engine::Tweens::Scale(icon, 0.8f, 0.05f).SetEase(engine::Ease::InCubic).OnComplete([iconRef, self] {
        if (iconRef) engine::Tweens::Scale(iconRef.Get(), 1.3f, 0.1f).SetEase(engine::Ease::OutCubic);
        if (self) self->GetTransform()->SetLocalScale(1.0f);
    });
}

void MergeItemMoveHandler::DoCancelHighLightScaleAnim(engine::Transform* icon) {
    if (!icon) return;
    engine::Ref<engine::Transform> iconRef(icon);
    engine::Ref<engine::SceneObject> self(Owner());
    // A quick tap can end before the 0.15 s highlight does; without the kill, its growth to 1.3
    // would compete with the shrinking started here.
    engine::TweenManager::Kill(icon);
    engine::Tweens::Scale(icon, 0.9f, 0.1f).SetEase(engine::Ease::OutCubic).OnComplete([iconRef, self] {
        // Brings back the level tip that OnPointerDown hid, once the first 0.1 s step is over.
        if (self)
            if (MergeItemUI* item = self->GetComponent<MergeItemUI>()) item->SetLevelTipVisible(true);
        if (iconRef) engine::Tweens::Scale(iconRef.Get(), 1.0f, 0.1f).SetEase(engine::Ease::InCubic);
        if (self) self->GetTransform()->SetLocalScale(1.0f);
    });
}

void MergeItemMoveHandler::OnDestroy() {
    // A view taken off the board while lifted (by a rule that runs beside the finger) must not leave the
    // board locked: its move mark and busy tags go with it.
    if (lifted_.Get() != Owner()) return;
    lifted_.Reset();
    if (MergeGame* board = MergeGame::Instance()) {
        // The flight's callback returns early once its view is gone, so it would not clear this
        // mark.
        board->Moving = false;
        Tag(board->dragParent, kUntagged);
    }
    Tag(startParent, kUntagged);
    if (itemBeingDragged.Get() == Owner()) itemBeingDragged.Reset();
}

}  // namespace game
