/*
 * Works out what a floor earns and edits its flags. The income methods all build on BaseIncome,
 * which is computed anew on each call, so a changed height, bonus or flag counts at once. The flag
 * methods split the joined string, search or change the parts and, after an edit, join them again.
 */
#include "game/tower/FloorData.h"

#include <cmath>
#include <limits>
#include <vector>

#include "game/framework/StaticDataManager.h"
#include "game/platform/ABHelper.h"
#include "game/tower/FloorSData.h"

namespace game {

namespace {

// Empty text gives one empty part, not none, so the first AddFlag on an empty string stores a
// leading ';' before the key.
std::vector<std::string> SplitFlags(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t semi = text.find(';', start);
        if (semi == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, semi - start));
        start = semi + 1;
    }
}

std::string JoinFlags(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += ';';
        out += parts[i];
    }
    return out;
}

}  // namespace

int64_t FloorData::BaseIncome() const {
    float bonus = additionPercent;
    if (hasFlag(FLAG_INCOME_INCREASE)) bonus += 0.1f;
    // Floats as the table of incomes was made: 2^(f-1), x 315, x (1 + bonus), in this order.
    float base = std::pow(2.0f, static_cast<float>(floorIndex - 1));
    float value = base * 315.0f;
    value = value * (1.0f + bonus);
    if (std::isnan(value) || value <= 0) return 0;
    // As a float the limit rounds up to 2^63, and converting that or more is undefined. Without a
    // bonus, floor 55 still converts and floor 56 is capped.
    if (value >= static_cast<float>(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
}

int64_t FloorData::IncomeWithLevelSwitch(bool levelUp) const {
    if (status != BuildingStatus::InBusiness) return 0;
    int64_t income = BaseIncome();
    // The level multiplies the income already cut: floor 1 with the flag makes 346.5, cut to 346,
    // so level 3 earns 1038.
    return levelUp ? income * level : income;
}

int64_t FloorData::GetIncome() const {
    if (status != BuildingStatus::InBusiness) return 0;
    return IncomeWithLevelSwitch(ABHelper::EnableBuildingLevelUp());
}

int64_t FloorData::GetLevelIncome(int delta) const {
    return static_cast<int64_t>(level + delta) * BaseIncome();
}

std::shared_ptr<const FloorSData> FloorData::StaticData() const {
    return StaticDataManager::Instance().getDictData<FloorSData>(ID);
}

bool FloorData::hasFlag(std::string_view flagKey) const {
    if (flag.find(flagKey) == std::string::npos) return false;
    // The substring search above can only rule a key out; a longer key may contain it, so whole
    // parts decide.
    for (const std::string& part : SplitFlags(flag))
        if (part == flagKey) return true;
    return false;
}

void FloorData::AddFlag(std::string_view flagKey) {
    std::vector<std::string> parts = SplitFlags(flag);
    for (const std::string& part : parts)
        if (part == flagKey) return;
    parts.emplace_back(flagKey);
    flag = JoinFlags(parts);
}

void FloorData::RemoveFlag(std::string_view flagKey) {
    std::vector<std::string> parts = SplitFlags(flag);
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        if (*it == flagKey) {
            // Erasing invalidates the iterator, so the loop has to end here.
            parts.erase(it);
            break;
        }
    }
    flag = JoinFlags(parts);
}

}  // namespace game
