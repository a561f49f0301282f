/*
 * Times, places and opens the board's red envelope. Update collects frame time until a drop is
 * due; DoSpawn places the envelope and its result becomes redOnBoard, which stops the clock until
 * OpenRed clears it. Both placing and opening save the board at once.
 */
#include "game/merge/OnBoardRedEvelope.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameConstants.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemUI.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"

namespace game {

void OnBoardRedEvelope::Update(float dt) {
    if (redOnBoard) return;
    red_timer += dt;
    if (red_timer > static_cast<float>(MergeGameConstants::RED_TIMER) &&
        MergeGameLogic::Instance().DiscoverLevel() >= 5) {
        if (RedPacketController::GetInstance().QueryRainRedPacket()) redOnBoard = DoSpawn();
        // Reset even when no packet was available or no slot was free, so the next try comes a
        // full period later, not on the next frame.
        red_timer = 0;
    }
}

bool OnBoardRedEvelope::DoSpawn() {
    // Counted from the slots, not from redOnBoard, so envelopes already lying on the board count
    // too.
    int onBoard = 0;
    for (const auto& ref : board_.UISlots) {
        ItemSlotUI* slot = ref.Get();
        if (!slot || !slot->slotData || slot->slotData->slotStatus != SlotStatus::item) continue;
        MergeItemUI* view = slot->GetMergeItem();
        if (view && view->data && view->data->type == MergeItemType::TYPE_RED) ++onBoard;
    }
    if (onBoard >= MergeGameConstants::RED_ONBOARD_LIMIT) return false;
    if (!board_.GetFreeSlots()) return false;
    board_.SpawnItem(MergeItemType::TYPE_RED, -1, false);
    MergeGameLogic::Instance().SaveGame(true);
    Usager::Record("RedBag_DropOut_Show");
    return true;
}

void OnBoardRedEvelope::OpenRed(int item_index, int slot_index, MergeItemUI* mergeItem) {
    Usager::Record("RedBag_DropOut_Click");
    RedPacketController::GetInstance().TryShowRainRedPacketDialog();
    if (mergeItem) {
        engine::SceneObject* o = mergeItem->Owner();
        engine::TweenManager::Kill(o);
        // Detached before it is destroyed, so the slot no longer has the view as a child when
        // RefreshUI runs below.
        o->SetParent(nullptr);
        engine::SceneObject::Destroy(o);
    }
    MergeGameLogic::Instance().SetItem(slot_index, nullptr);
    if (ItemSlotUI* slot = board_.GetSlotUIFromIndex(slot_index)) slot->RefreshUI();
    MergeGameLogic::Instance().SaveGame(true);
    redOnBoard = false;
}

}  // namespace game
