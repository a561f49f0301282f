/*
 * Appends rows to a vector and records each key's position in a hash index; positions stay right
 * because rows are not removed or reordered.
 */
#include "game/framework/StaticDataTable.h"

namespace game {

bool StaticDataTable::Add(int key, std::shared_ptr<const StaticData> row) {
    if (index_.contains(key)) return false;
    index_.emplace(key, rows_.size());
    rows_.emplace_back(key, std::move(row));
    return true;
}

std::shared_ptr<const StaticData> StaticDataTable::Find(int key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : rows_[it->second].second;
}

}  // namespace game
