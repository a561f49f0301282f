#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/BigInteger.h"
#include "game/features/RankRewardType.h"
#include "game/features/RankingData.h"

namespace game {

// One row of the rich list: a rival (with its table row) or the player. Stored as a JSON object with
// the members below, the table row nested under "ranking" and the reward type as its number.
class RankingItem {
public:
    int id = 0;    // 0 for the player
    int sort = 0;  // 1-based place after the last sort
    std::string name;
    std::string avatar;
    std::string amount = "0";  // wealth, decimal
    std::shared_ptr<const RankingData> ranking;
    RankRewardType rewardType = RankRewardType::Building;
    bool isMe = false;
    bool isBuyed = false;

    RankingItem() = default;
    // From a table row at place `index`; with no row an empty item. Throws std::invalid_argument when
    // the row's reward type names no RankRewardType.
    RankingItem(std::shared_ptr<const RankingData> row, int index);

    // `amount` as a number (0 when it is not a decimal integer).
    BigInteger GetAmount() const;
    // The price: (amount / 100) x trunc(spend x 100).
    BigInteger GetSpend() const;
    // (price / 100) x trunc(reward x 100).
    BigInteger GetReward() const;
    // number + (number / 100) x trunc(percent x 100).
    static BigInteger AddPercentTo(const BigInteger& number, float percent);
    // amount = AddPercentTo(amount, percent).
    void AddAmount(float percent);
    // The usage-event name of a reward type: "build", "worker", "gift", "land" for any other value.
    static std::string GetTypeUsageName(RankRewardType rewardType);

    nlohmann::ordered_json ToJson() const;
    // None when `json` is not an object of this form (the amount must be a decimal integer).
    static std::optional<RankingItem> FromJson(const nlohmann::ordered_json& json);

    // trunc(fraction x 100) of a two-decimal table value, read as the decimals it was written with
    // (0.29 gives 29, not 28).
    static int Percent(float fraction);
};

}  // namespace game
