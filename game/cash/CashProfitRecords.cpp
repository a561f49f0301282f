/*
 * Combines the server's `award` flag with countdown state held in stored settings to tell where a
 * time-limited level award stands. The settings keys depend only on the level number, so two
 * copies of an award for one level, such as those the Find methods return, share the same
 * countdown. SetDoing(true) has to come first: until then the setters for the remaining seconds
 * and the doubling drop their value.
 */
#include "game/cash/CashProfitRecords.h"

#include <algorithm>

#include "engine/io/Settings.h"

namespace game {

namespace {

std::string Key(const std::string& prefix, int level) {
    return prefix + std::to_string(level);
}

}  // namespace

LimitState LimitLevelAward::GetState(int currentLevel) const {
    // A claimed award stays GOT even when currentLevel is below its level.
    if (award) return LimitState::GOT;
    if (currentLevel < level) return LimitState::LOCKED;
    if (doing()) return LimitState::DOING;
    return LimitState::UNLOCK;
}

bool LimitLevelAward::doing() const {
    return engine::Settings::GetInt(Key(KEY_STATE, level), 0) == 1;
}

void LimitLevelAward::SetDoing(bool value) {
    engine::Settings::SetInt(Key(KEY_STATE, level), value ? 1 : 0);
}

int LimitLevelAward::remainSeconds() const {
    const int total = GetTotalSeconds();
    if (!doing()) return total;
    // With minute = 5, a stored 400 reads as 300 and a missing value as the full 300. The inner
    // max keeps the upper bound at 0 or more, since std::clamp needs low <= high.
    return std::clamp(engine::Settings::GetInt(Key(KEY_REMAIN_SECONDS, level), total), 0, std::max(total, 0));
}

void LimitLevelAward::SetRemainSeconds(int value) {
    if (!doing() || value < 0) return;
    engine::Settings::SetInt(Key(KEY_REMAIN_SECONDS, level), value);
}

bool LimitLevelAward::needDoubleAward() const {
    return engine::Settings::GetInt(Key(KEY_NEED_DOUBLE_AWARD, level), 0) == 1;
}

void LimitLevelAward::SetNeedDoubleAward(bool value) {
    if (!doing()) return;
    engine::Settings::SetInt(Key(KEY_NEED_DOUBLE_AWARD, level), value ? 1 : 0);
}

void LimitLevelAward::UpdateLastCashScore(int level, int score) {
    engine::Settings::SetInt(Key(KEY_LAST_CASH_SCORE, level), score);
}

int LimitLevelAward::GetLastCashScore(int level) {
    return engine::Settings::GetInt(Key(KEY_LAST_CASH_SCORE, level), 0);
}

std::optional<LimitLevelAward> CashProfitLimitInfo::FindNextLevelAward() const {
    if (!level_award) return std::nullopt;
    for (const auto& a : *level_award)
        if (!a.award) return a;
    return std::nullopt;
}

std::optional<LimitLevelAward> CashProfitLimitInfo::FindFirstLevelAward() const {
    if (!level_award || level_award->empty()) return std::nullopt;
    return level_award->front();
}

}  // namespace game
