#pragma once

#include <functional>
#include <string>

#include "game/common/BigInteger.h"

namespace game {

// The coin wallet: the spendable balance and the lifetime total of coins credited, both stored as
// decimal text ("COINS_DATA", "COINS_TOTAL") at every change. Main thread only.
class CurrencyManager {
public:
    // Reads both amounts from stored settings (50000 each at first start).
    CurrencyManager();

    BigInteger coins;
    BigInteger total;

    // coins += n and total += n, then both are stored, "COINS_DATA" first.
    void AddCoins(const BigInteger& n);
    // AddCoins for coins that answer a server claim: the stored settings are committed at the end of this
    // frame rather than after the writer's interval, so the coins outlive a kill as the server's record of
    // the claim does.
    void AddClaimedCoins(const BigInteger& n);
    // coins -= n, never below 0; only "COINS_DATA" is stored and the total is kept.
    void SubCoins(const BigInteger& n);
    // How a purchase with coins ended.
    enum class Spend { Paid, TooFewCoins, NotMade };
    // Every purchase pays here, at the moment of paying, so none is paid from coins already spent: with
    // too few coins nothing runs and nothing is taken; otherwise `purchase` (when given) runs first and
    // the price is taken only when it reports that it was made (build the floor, then take the coins).
    Spend TrySpend(const BigInteger& price, const std::function<bool()>& purchase = {});
    void ResetCoins();

    // Display text: plain below 10000, else the leading digits with at most one decimal and the unit of
    // each four digits (万, 亿, 兆, aa .. ff; none from 41 digits on).
    static std::string GetSuffix(const BigInteger& num);
    // The number part with exactly two decimals, cut, not rounded (12345 -> "1.23").
    static std::string GetSuffixNumber(const BigInteger& num);
    // The unit alone; empty below 1000 and for 1000 to 9999.
    static std::string GetSuffixUnit(const BigInteger& num);

private:
    void Store(bool withTotal) const;
};

}  // namespace game
