#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemData.h"
#include "game/merge/MergeItemType.h"
#include "sim/android/Script.h"

// Small set-ups of the board model and the simulated A/B answers shared by the board's tests.
namespace test::board {

// The "MergeItem" row id of a worker level (the shipped table: 10000 + level).
inline int Id(int level) {
    return 10000 + level;
}

// Puts a worker of that level at a board index in the model.
inline std::shared_ptr<game::MergeItemData> Place(int index, int level, bool onStation = false) {
    auto& logic = game::MergeGameLogic::Instance();
    auto item = logic.NewItem(game::MergeItemType::TYPE_WOKRER, Id(level));
    item->OnStation = onStation;
    logic.SetItem(index, item);
    return item;
}

inline std::shared_ptr<game::MergeItemData> PlaceBox(int index, int id) {
    auto& logic = game::MergeGameLogic::Instance();
    auto item = logic.NewItem(game::MergeItemType::TYPE_BOX, id);
    logic.SetItem(index, item);
    return item;
}

// The worker level at a board index: 0 for an empty slot, -1 for an item without a table row.
inline int LevelAt(int index) {
    auto item = game::MergeGameLogic::Instance().GetItem(index);
    if (!item) return 0;
    auto row = item->StaticData();
    return row ? row->level : -1;
}

// Makes the simulated A/B service answer `value` for `param`.
inline void SetAb(const std::string& param, const std::string& value) {
    auto ab = sim::android::Script::Get("ab").value_or(nlohmann::json::object());
    ab[param] = value;
    sim::android::Script::Set("ab", ab);
}

}  // namespace test::board
