/*
 * Answers lookups on the server's stored state without changing it. The sign-in queries all go
 * through GetWeekOfDetail, which builds a new list on each call, so days outside the shown week do
 * not count for them.
 */
#include "game/redpacket/CommonInfo.h"

#include <algorithm>

#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"

namespace game {

std::optional<ActRewardInfo> ActInfo::FindActRewardInfo(int level) const {
    if (!reward_list) return std::nullopt;
    for (const ActRewardInfo& row : *reward_list)
        if (row.unlock_num == level) return row;
    return std::nullopt;
}

std::vector<SignInfoDetail> SignInInfo::GetWeekOfDetail() const {
    std::vector<SignInfoDetail> week;
    if (!sign_in_days || sign_in_days->empty() || !today) return week;
    // Priced once from the discovered level; the shown days all get the same amount.
    BigInteger coins = WorkShopManager::Instance().GetBasePrice(MergeGameLogic::Instance().DiscoverLevel());
    const std::vector<SignInfoDetail>& days = *sign_in_days;
    int n = static_cast<int>(days.size());
    int todayIndex = -1;
    for (int i = 0; i < n; ++i) {
        if (days[i].is_today) {
            todayIndex = i;
            break;
        }
    }
    // With no day marked as today the index stays -1, which selects the first seven. With 14 days
    // and today at index 9, indexes 7 to 13 are shown as positions 0 to 6.
    int first = todayIndex <= 6 ? 0 : 7;
    int last = todayIndex <= 6 ? std::min(7, n) : n;
    for (int i = first; i < last; ++i) {
        SignInfoDetail day = days[i];
        day.dayIndex = i - first;
        day.coinAmountConfig = coins;
        week.push_back(std::move(day));
    }
    return week;
}

std::optional<SignInfoDetail> SignInInfo::GetTodayDetail() const {
    // The list is this call's own temporary, so moving a day out leaves the record untouched.
    for (SignInfoDetail& day : GetWeekOfDetail())
        if (day.is_today) return std::move(day);
    return std::nullopt;
}

}  // namespace game

namespace game {

int SignInInfo::GetSignedDays() const {
    int signedDays = 0;
    for (const SignInfoDetail& day : GetWeekOfDetail())
        if (day.status == SignInfoDetail::STATUS_SIGNED) ++signedDays;
    return signedDays;
}

}  // namespace game
