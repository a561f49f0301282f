/*
 * Answers upgrade questions for one board item by looking its row up by ID on every call, so a
 * changed ID takes effect at once.
 */
#include "game/merge/MergeItemData.h"

#include "game/framework/StaticDataManager.h"

namespace game {

std::shared_ptr<const MergeItemSData> MergeItemData::StaticData() const {
    return StaticDataManager::Instance().getDictData<MergeItemSData>(ID);
}

bool MergeItemData::CanUpgrade() const {
    auto row = StaticData();
    return row && row->upgrade != 0;
}

bool MergeItemData::Upgrade() {
    auto row = StaticData();
    if (!row || row->upgrade == 0) return false;
    ID = row->upgrade;
    return true;
}

}  // namespace game
