/*
 * Loads the two coin amounts from stored settings, writes them back at each change made through
 * the methods, and turns amounts into short display text. Both loads pass through ReadStored,
 * which replaces unusable text by the starting amount. The display functions share UnitOf and
 * LeadingDigits, which work on the count of decimal digits and so need a number without a minus
 * sign.
 */
#include "game/common/CurrencyManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/common/GlobalConstants.h"
#include "game/common/SaveBackup.h"

namespace game {

namespace {

constexpr std::array<const char*, 10> kUnits = {"", "万", "亿", "兆", "aa", "bb", "cc", "dd", "ee", "ff"};

// No tower earns amounts of more digits (the dearest worker costs about 10^23 coins).
constexpr size_t kMaxStoredDigits = 60;

// A stored amount that is no integer, below zero or of more than kMaxStoredDigits digits is refused: its
// text is kept aside and logged, and the amount of a new player is used (and written back, so it is
// refused once).
BigInteger ReadStored(const std::string& key) {
    const std::string fallback = std::to_string(GlobalConstants::INIT_COIN_COUNT);
    // At first start nothing is logged or written; the keys appear with the first Store.
    if (!engine::Settings::HasKey(key)) return BigInteger(GlobalConstants::INIT_COIN_COUNT);
    std::string text = engine::Settings::GetString(key, fallback);
    auto v = BigInteger::TryParse(text);
    // The length is taken from the parsed number, so leading zeros in the stored text do not
    // count, and after the sign check no "-" is counted either.
    if (v && *v >= 0 && v->ToString().size() <= kMaxStoredDigits) return *v;
    const char* why = !v ? "not an integer" : *v < 0 ? "below zero" : "beyond any amount a tower earns";
    // Kept before the key is overwritten below, so the old text is in the settings at every
    // moment.
    std::string kept = SaveBackup::Keep(key + "_BACKUP", text);
    engine::Log::Error("stored " + key + " is " + why + ": '" + text.substr(0, 80) +
                       (text.size() > 80 ? "…" : "") + "'; it is kept under \"" + kept + "\" and " +
                       fallback + " is used");
    engine::Settings::SetString(key, fallback);
    return BigInteger(GlobalConstants::INIT_COIN_COUNT);
}

std::string UnitOf(size_t digits) {
    // Example: 5 to 8 digits give index 1 (万), 9 to 12 give 2 (亿), and 41 digits give 10, past the
    // end of the table.
    size_t index = (digits - 1) / 4;
    return index < kUnits.size() ? kUnits[index] : "";
}

// Digits that stand before the unit: 1 to 4.
size_t LeadingDigits(size_t digits) {
    size_t lead = digits % 4;
    return lead == 0 ? 4 : lead;
}

}  // namespace

CurrencyManager::CurrencyManager()
    : coins(ReadStored(GlobalConstants::CURRENCY_DATA_KEY)),
      total(ReadStored(GlobalConstants::CURRENCY_TOTAL_KEY)) {}

void CurrencyManager::AddCoins(const BigInteger& n) {
    coins += n;
    total += n;
    Store(true);
}

void CurrencyManager::AddClaimedCoins(const BigInteger& n) {
    AddCoins(n);
    engine::Settings::Save();
}

void CurrencyManager::SubCoins(const BigInteger& n) {
    coins -= n;
    // Also keeps the stored text valid, as ReadStored refuses an amount below zero.
    if (coins < 0) coins = 0;
    Store(false);
}

CurrencyManager::Spend CurrencyManager::TrySpend(const BigInteger& price,
                                                 const std::function<bool()>& purchase) {
    // A balance equal to the price is enough.
    if (coins < price) return Spend::TooFewCoins;
    if (purchase && !purchase()) return Spend::NotMade;
    SubCoins(price);
    return Spend::Paid;
}

void CurrencyManager::ResetCoins() {
    coins = 0;
    total = 0;
    Store(true);
}

void CurrencyManager::Store(bool withTotal) const {
    engine::Settings::SetString(GlobalConstants::CURRENCY_DATA_KEY, coins.ToString());
    if (withTotal) engine::Settings::SetString(GlobalConstants::CURRENCY_TOTAL_KEY, total.ToString());
}

std::string CurrencyManager::GetSuffix(const BigInteger& num) {
    std::string s = num.ToString();
    if (num < 10000) return s;
    size_t lead = LeadingDigits(s.size());
    std::string number = s.substr(0, lead);
    // 12345 has one leading digit and gives "1.2万"; 100000000 gives "1亿", as a zero decimal is
    // left out. From 10000 on, at least four digits follow the leading ones, so s[lead] exists.
    if (s[lead] != '0') number += std::string(".") + s[lead];
    return number + UnitOf(s.size());
}

std::string CurrencyManager::GetSuffixNumber(const BigInteger& num) {
    std::string s = num.ToString();
    if (num < 10000) return s;
    size_t lead = LeadingDigits(s.size());
    return s.substr(0, lead) + "." + s.substr(lead, 2);
}

std::string CurrencyManager::GetSuffixUnit(const BigInteger& num) {
    // Negative numbers leave here too; their sign would otherwise be counted as a digit.
    if (num < 1000) return "";
    return UnitOf(num.ToString().size());
}

}  // namespace game
