#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "game/framework/EventArgs.h"
#include "game/merge/MergeItemData.h"

namespace game {

// The merge board's own event names.
class MergeGameEventDefine {
public:
    static inline const std::string BeginDrag = "Merge::BeginDrag";
    static inline const std::string EndDrag = "Merge::EndDrag";
    static inline const std::string ItemMerged = "Merge::ItemMerged";
};

// "Merge::BeginDrag": the item being lifted.
class BeginDragArgs : public EventArgs {
public:
    std::shared_ptr<MergeItemData> item;
};

// "Merge::ItemMerged": the merged worker and the two board indexes.
class ItemMergeArgs : public EventArgs {
public:
    std::shared_ptr<MergeItemData> newItem;
    int fromIdx = 0;
    int toIdx = 0;
};

// "Event:RedPacketEnergyAnim": world position of the slot a merge happened on.
class EnergyEventArgs : public EventArgs {
public:
    engine::Vector3 pos{};
};

}  // namespace game
