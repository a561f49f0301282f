#pragma once

#include <optional>
#include <string_view>

namespace game {

// What buying a rival pays; stored as its number.
enum class RankRewardType : int {
    Building = 0,
    Worker = 1,
    Money = 2,
};

// The member of that exact name, or none.
inline std::optional<RankRewardType> ParseRankRewardType(std::string_view name) {
    if (name == "Building") return RankRewardType::Building;
    if (name == "Worker") return RankRewardType::Worker;
    if (name == "Money") return RankRewardType::Money;
    return std::nullopt;
}

}  // namespace game
