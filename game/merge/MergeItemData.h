#pragma once

#include <memory>

#include "game/merge/MergeItemSData.h"
#include "game/merge/MergeItemType.h"

namespace game {

// One board item. The board model holds it and the item view shows the same object.
class MergeItemData {
public:
    // Worker: its "MergeItem" row id. Box: 0 ordinary, 1 special. Red envelope: -1.
    int ID = 0;
    MergeItemType type = MergeItemType::TYPE_WOKRER;
    // The worker also stands on a floor station (old saves only): never merged, sent or paired.
    bool OnStation = false;

    // The "MergeItem" row of ID, or none (the static data manager logs the miss).
    std::shared_ptr<const MergeItemSData> StaticData() const;
    // The row has a next level.
    bool CanUpgrade() const;
    // Raises the worker one level (ID := the row's upgrade) and answers true; false, changing nothing,
    // on the highest level or without a row. Neither saves nor touches the discovered level.
    bool Upgrade();
};

}  // namespace game
