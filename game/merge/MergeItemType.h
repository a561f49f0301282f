#pragma once

namespace game {

// Kind of a board item; the values are stored.
enum class MergeItemType { TYPE_WOKRER = 0, TYPE_BOX = 1, TYPE_RED = 2 };

// State of a board slot; the values are stored. Only empty and item are set by the game; locked comes
// from old saves and is never a free slot.
enum class SlotStatus { empty = 0, item = 1, locked = 2 };

}  // namespace game
