/*
 * Decides what happens when a dragged worker is released over a board slot, and scales the slot's
 * status picture while one is dragged across it. OnDrop checks the dragged view, the slot it came
 * from and this slot, then hands over to Merge, Swap or Move. These change the model through
 * MergeGame, while the views travel by tween. The drag itself is known only through the static
 * fields of MergeItemMoveHandler, and the board's Moving flag is raised while a swapped or moved
 * item is in flight.
 */
#include "game/merge/ItemSlotMoveHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemUI.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"

namespace game {

namespace {
// Marks the start slot of a swap while the other worker is still flying to it. OnDrop refuses a
// slot with this tag, so nothing lands there before the model has been swapped.
constexpr const char* kMoving = "Moving";
constexpr const char* kUntagged = "Untagged";
using Handler = MergeItemMoveHandler;
}  // namespace

// Relies on the child order of the slot: the picture is child 0 and the item view child 1. A slot
// with one child therefore holds no view, whatever the model says.
MergeItemUI* ItemSlotMoveHandler::MergeItemObject() const {
    if (Owner()->ChildCount() <= 1) return nullptr;
    return Owner()->Child(1)->GetComponent<MergeItemUI>();
}

engine::SceneObject* ItemSlotMoveHandler::GetSlotStatusIcon() const {
    return Owner()->ChildCount() > 0 ? Owner()->Child(0) : nullptr;
}

ItemSlotUI* ItemSlotMoveHandler::GetSlotUI() const {
    return Owner()->GetComponent<ItemSlotUI>();
}

// A locked slot stays still, and so does every slot while nothing is dragged. A slot without a
// view component or data is not held back here; OnDrop turns it down later.
bool ItemSlotMoveHandler::CanHighlight() const {
    ItemSlotUI* slot = GetSlotUI();
    if (slot && slot->slotData && slot->slotData->slotStatus == SlotStatus::locked) return false;
    return static_cast<bool>(Handler::itemBeingDragged);
}

void ItemSlotMoveHandler::DoSlotHighLightAnim() {
    if (engine::SceneObject* icon = GetSlotStatusIcon())
        engine::Tweens::Scale(icon->GetTransform(), 1.05f, 0.15f);
}

void ItemSlotMoveHandler::DoCancelHighLightAnim() {
    if (engine::SceneObject* icon = GetSlotStatusIcon())
        engine::Tweens::Scale(icon->GetTransform(), 1.0f, 0.15f);
}

void ItemSlotMoveHandler::OnPointerEnter(engine::PointerEventData&) {
    if (CanHighlight()) DoSlotHighLightAnim();
}

// Shrinks under the same condition as the growth, so an exit that comes after the drag reference
// is cleared does nothing. For an accepted drop SettleStatusIcon covers that case.
void ItemSlotMoveHandler::OnPointerExit(engine::PointerEventData&) {
    if (CanHighlight()) DoCancelHighLightAnim();
}

void ItemSlotMoveHandler::SettleStatusIcon() {
    if (engine::SceneObject* icon = GetSlotStatusIcon())
        engine::Tweens::Scale(icon->GetTransform(), 1.0f, 0.2f).SetEase(engine::Ease::OutCubic);
}

// Nothing is changed until all checks have passed: the item must have data and be movable, this
// slot must not be waiting for a swapped worker, and both slots need their records. Merge, Swap
// and Move use these pointers and the board without checking them again.
void ItemSlotMoveHandler::OnDrop(engine::PointerEventData&) {
    engine::SceneObject* draggedObject = Handler::itemBeingDragged.Get();
    MergeItemUI* dragged = draggedObject ? draggedObject->GetComponent<MergeItemUI>() : nullptr;
    if (!dragged || !dragged->data || !dragged->Movable || Owner()->CompareTag(kMoving)) return;
    ItemSlotUI* slot = GetSlotUI();
    engine::SceneObject* start = Handler::startParent.Get();
    ItemSlotUI* source = start ? start->GetComponent<ItemSlotUI>() : nullptr;
    if (!slot || !slot->slotData || !source || !source->slotData || !MergeGame::Instance()) return;

    if (MergeItemUI* target = MergeItemObject()) {
        // 1a. A stationed worker, a box or an envelope takes no drop: the release brings the item home.
        if (!target->data || target->OnStation() || !target->Mergable) return;
        // Equality is by ID, not by level: a dragged 12 on a 12 goes to Merge, a 12 on a 13
        // changes places with it.
        if (target->data->ID == dragged->data->ID)
            Merge(target, source, slot);
        else
            Swap(target, dragged, source, slot);
    } else {
        // 2. Only an empty slot takes a worker; a locked one (or one whose view is not built yet) keeps
        // what it has and the release brings the item home.
        if (slot->slotData->slotStatus != SlotStatus::empty) return;
        Move(dragged, source, slot);
    }
    SettleStatusIcon();
}

// MergeLevelUp does the whole merge or returns false with both workers untouched, which lets the
// second half try the top-level case on the same two indices.
void ItemSlotMoveHandler::Merge(MergeItemUI* target, ItemSlotUI* source, ItemSlotUI* slot) {
    MergeGame* board = MergeGame::Instance();
    MergeGameLogic& logic = MergeGameLogic::Instance();
    // The second level is granted only if the logic offers it and the AB value is not 1.
    const bool doubleLevelUp = logic.CheckDoubleLevelUp() && ABHelper::WorkerFreeLevelUpAd() != 1;
    const int from = source->slotData->item_index;
    const int to = slot->slotData->item_index;
    const int targetId = target->data->ID;
    std::shared_ptr<MergeItemData> targetData = target->data;
    EventManager& events = EventManager::Instance();
    if (board->MergeLevelUp(from, to, doubleLevelUp)) {
        source->Owner()->SetTag(kUntagged);
        board->Moving = false;
        ItemMergeArgs args;
        args.newItem = targetData;
        args.fromIdx = from;
        args.toIdx = to;
        events.DispatchEvent(MergeGameEventDefine::ItemMerged, EventManager::Sender(this), &args);
        events.DispatchEvent(BuildGameDefine::EVENT_BOARD_WORKER_CHANGE, nullptr);
        Usager::Record("Homepage_Merge_Click", {KeyValuePairExt::Paired("highlevel", logic.DiscoverLevel())});
        CashController::GetInstance().AddDoCashTask(CashController::CashTaskType::compound_worker);
        return;
    }
    auto row = logic.GetStaticData(targetId);
    // A refused merge gets past this line only when the row has no further upgrade. Any other
    // refusal leaves both workers in the model.
    if (!row || row->upgrade != 0) return;
    // Two top-level workers: a profit cat instead of a merge.
    source->Owner()->SetTag(kUntagged);
    board->Moving = false;
    // Both workers leave the board before the save, so the stored board cannot hold them beside
    // the profit they were traded for.
    logic.OnMergeMaxCashProfit(targetId);
    board->DeleteItem(from);
    board->DeleteItem(to);
    logic.SaveGame(true);
    events.DispatchEvent(BuildGameDefine::EVENT_BOARD_WORKER_CHANGE, nullptr);
}

// Two flights start together: the dragged worker needs 0.13 s to this slot, the target 0.16 s to
// the start slot. The model follows only when the target lands, so until then the indices still
// describe the old places.
void ItemSlotMoveHandler::Swap(MergeItemUI* target, MergeItemUI* dragged, ItemSlotUI* source,
                               ItemSlotUI* slot) {
    MergeGame* board = MergeGame::Instance();
    board->Moving = true;
    engine::SceneObject* draggedObject = dragged->Owner();
    engine::SceneObject* targetObject = target->Owner();
    engine::SceneObject* startSlot = source->Owner();
    engine::TweenManager::Kill(draggedObject);
    // The world position is kept because the new parent would otherwise decide where the view
    // appears; putting it back after SetParent lets the flight start at the release point.
    const engine::Vector3 p = draggedObject->GetTransform()->Position();
    startSlot->SetTag(kMoving);
    Handler::SetBlocksRaycasts(targetObject, false);
    Handler::SetBlocksRaycasts(draggedObject, false);

    // The target flies from this slot to the start slot above the other slots; the model swaps when it
    // lands. It stays out of the board's grid meanwhile: as one more cell it would shift every slot, and
    // the item landing in this slot with it.
    engine::TweenManager::Kill(targetObject);
    targetObject->GetOrAddComponent<engine::LayoutElement>()->ignoreLayout = true;
    targetObject->SetParent(Owner()->Parent(), false);
    targetObject->GetTransform()->SetLocalPosition({0, 0, 0});
    targetObject->GetTransform()->SetPosition(GetTransform()->Position());
    const int from = source->slotData->item_index;
    const int to = slot->slotData->item_index;
    // The callback runs later, when either object may have been destroyed, so it holds Refs and
    // copied indices instead of the raw pointers.
    engine::Ref<engine::SceneObject> targetRef(targetObject);
    engine::Ref<engine::SceneObject> startRef(startSlot);
    engine::Tweens::Move(targetObject->GetTransform(), startSlot->GetTransform()->Position(), SwapTime)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([targetRef, startRef, from, to] {
            engine::SceneObject* start = startRef.Get();
            if (engine::SceneObject* t = targetRef.Get()) {
                if (start) {
                    // The view must hang on the start slot before SwapItem runs, because SwapItem
                    // refreshes both slots and they look for their item on child 1.
                    t->SetParent(start, false);
                    t->GetTransform()->SetLocalPosition({0, 0, 0});
                }
                Handler::SetBlocksRaycasts(t, true);
            }
            if (start) start->SetTag(kUntagged);
            // The board is fetched anew, as it may have gone during the flight. Moving drops only
            // after the swap, so it covers the whole time in which views and model differ.
            if (MergeGame* b = MergeGame::Instance()) {
                b->SwapItem(from, to);
                b->Moving = false;
            }
        });

    // The dragged item lands in this slot.
    Handler::startParent = Owner();
    draggedObject->SetParent(Owner(), false);
    draggedObject->GetTransform()->SetPosition(p);
    engine::Tweens::Move(draggedObject->GetTransform(), GetTransform()->Position(), DropTime)
        .SetEase(engine::Ease::OutCubic);
}

// Unlike Swap, the model changes at once and only the picture is late. No other view has to
// travel, so the start slot can be emptied immediately.
void ItemSlotMoveHandler::Move(MergeItemUI* dragged, ItemSlotUI* source, ItemSlotUI* slot) {
    MergeGame* board = MergeGame::Instance();
    engine::SceneObject* draggedObject = dragged->Owner();
    engine::TweenManager::Kill(draggedObject);
    const engine::Vector3 p = draggedObject->GetTransform()->Position();
    Handler::SetBlocksRaycasts(draggedObject, false);
    // Reparenting comes before MoveItem, whose refresh of this slot expects the view to be here
    // already.
    draggedObject->SetParent(Owner(), false);
    draggedObject->GetTransform()->SetPosition(p);
    board->Moving = true;
    draggedObject->GetTransform()->SetLocalScale(1.0f);
    engine::Tweens::Move(draggedObject->GetTransform(), GetTransform()->Position(), DropTime)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([] {
            if (MergeGame* b = MergeGame::Instance()) b->Moving = false;
        });
    board->MoveItem(source->slotData->item_index, slot->slotData->item_index);
}

}  // namespace game
