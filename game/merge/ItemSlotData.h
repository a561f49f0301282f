#pragma once

#include "game/merge/MergeItemType.h"

namespace game {

// One board slot. Slot i shows item i: slot_index and item_index are both i and never change.
class ItemSlotData {
public:
    int slot_index = 0;
    int item_index = 0;
    SlotStatus slotStatus = SlotStatus::empty;
};

}  // namespace game
