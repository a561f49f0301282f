/*
 * Holds the data of one rich-list row: it is built from a table row or from stored JSON, and
 * computes price, reward and growth from the wealth. Wealth is kept as decimal text and turned
 * into a BigInteger for each calculation, while the table's float fractions pass through Percent,
 * so the sums use whole numbers only. ToJson and FromJson are a pair and must agree on keys and
 * value types.
 */
#include "game/features/RankingItem.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/Format.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// The keys must match those in RowFromJson, which fills a missing one with its default without an
// error, so a key renamed on one side silently loses stored values.
Json RowToJson(const RankingData& row) {
    Json j = Json::object();
    j["id"] = row.id;
    j["name"] = row.name;
    j["amount"] = row.amount;
    j["avatar"] = row.avatar;
    j["wealth"] = row.wealth;
    j["description"] = row.description;
    j["rewardType"] = row.rewardType;
    j["spend"] = engine::Format::FloatAsDouble(row.spend);
    j["reward"] = engine::Format::FloatAsDouble(row.reward);
    j["image"] = row.image;
    return j;
}

// A missing key or a value of the wrong JSON type gives the fallback instead of an exception. A
// fractional number read as int loses its fraction: 3.7 becomes 3.
template <class T>
T ValueOr(const Json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->template get<bool>() : fallback;
    } else {
        return it->is_number() ? it->template get<T>() : fallback;
    }
}

std::shared_ptr<const RankingData> RowFromJson(const Json& j) {
    // The player's item has no table row and is stored with null here, which comes back as a null
    // pointer.
    if (!j.is_object()) return nullptr;
    auto row = std::make_shared<RankingData>();
    row->id = ValueOr<int>(j, "id", 0);
    row->name = ValueOr<std::string>(j, "name", "");
    row->amount = ValueOr<std::string>(j, "amount", "0");
    row->avatar = ValueOr<std::string>(j, "avatar", "");
    row->wealth = ValueOr<std::string>(j, "wealth", "");
    row->description = ValueOr<std::string>(j, "description", "");
    row->rewardType = ValueOr<std::string>(j, "rewardType", "");
    row->spend = static_cast<float>(ValueOr<double>(j, "spend", 0));
    row->reward = static_cast<float>(ValueOr<double>(j, "reward", 0));
    row->image = ValueOr<std::string>(j, "image", "");
    return row;
}

}  // namespace

RankingItem::RankingItem(std::shared_ptr<const RankingData> row, int index) {
    if (!row) return;
    auto type = ParseRankRewardType(row->rewardType);
    if (!type)
        throw std::invalid_argument("rich-list row " + std::to_string(row->id) + " has the reward type '" +
                                    row->rewardType + "'");
    sort = index;
    id = row->id;
    name = row->name;
    avatar = row->avatar;
    // A copy that AddAmount can raise, while the table row keeps the starting wealth.
    amount = row->amount;
    rewardType = *type;
    // Moved last, because the lines above still read from row.
    ranking = std::move(row);
}

int RankingItem::Percent(float fraction) {
    // Four decimals first, so a float just below a two-decimal value does not lose a whole percent.
    double tenThousandths = std::round(static_cast<double>(fraction) * 10000.0);
    // Digits past the second decimal are cut, not rounded: 0.125 gives 1250 and then 12.
    return static_cast<int>(std::trunc(tenThousandths / 100.0));
}

BigInteger RankingItem::GetAmount() const {
    return BigInteger::TryParse(amount).value_or(BigInteger(0));
}

BigInteger RankingItem::GetSpend() const {
    if (!ranking) return 0;
    // Dividing first drops the last two digits of the wealth: 12345 at a spend of 0.5 gives 123 x
    // 50 = 6150, not 6172. A wealth below 100 gives a price of 0.
    return (GetAmount() / 100) * Percent(ranking->spend);
}

BigInteger RankingItem::GetReward() const {
    if (!ranking) return 0;
    // Rounds down a second time, from the price: 6150 with a reward of 1.5 gives 61 x 150 = 9150.
    return (GetSpend() / 100) * Percent(ranking->reward);
}

BigInteger RankingItem::AddPercentTo(const BigInteger& number, float percent) {
    // With 12345 and 0.05 this is 12345 + 123 x 5 = 12960. A number below 100 does not grow.
    return number + (number / 100) * Percent(percent);
}

void RankingItem::AddAmount(float percent) {
    amount = AddPercentTo(GetAmount(), percent).ToString();
}

std::string RankingItem::GetTypeUsageName(RankRewardType rewardType) {
    switch (rewardType) {
        case RankRewardType::Building:
            return "build";
        case RankRewardType::Worker:
            return "worker";
        case RankRewardType::Money:
            return "gift";
    }
    return "land";
}

Json RankingItem::ToJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["sort"] = sort;
    j["name"] = name;
    j["avatar"] = avatar;
    j["amount"] = amount;
    j["ranking"] = ranking ? RowToJson(*ranking) : Json();
    // The enumerators' numbers are part of the stored form, so renumbering RankRewardType would
    // change the meaning of saved rows.
    j["rewardType"] = static_cast<int>(rewardType);
    j["isMe"] = isMe;
    j["isBuyed"] = isBuyed;
    return j;
}

std::optional<RankingItem> RankingItem::FromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    RankingItem item;
    item.amount = ValueOr<std::string>(j, "amount", "");
    // The amount is the one member that must be valid; the others fall back to defaults. Refusing
    // the item here keeps a damaged wealth from being read as 0 by GetAmount.
    if (!BigInteger::TryParse(item.amount)) return std::nullopt;
    item.id = ValueOr<int>(j, "id", 0);
    item.sort = ValueOr<int>(j, "sort", 0);
    item.name = ValueOr<std::string>(j, "name", "");
    item.avatar = ValueOr<std::string>(j, "avatar", "");
    if (auto it = j.find("ranking"); it != j.end()) item.ranking = RowFromJson(*it);
    item.rewardType = static_cast<RankRewardType>(ValueOr<int>(j, "rewardType", 0));
    item.isMe = ValueOr<bool>(j, "isMe", false);
    item.isBuyed = ValueOr<bool>(j, "isBuyed", false);
    return item;
}

}  // namespace game
