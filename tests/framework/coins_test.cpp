/*
 * Checks the big integer type, the shortening of amounts for display, and the wallet that keeps
 * coins in the settings. The number and suffix tests hold no state; the wallet tests use a fixture
 * that empties the settings before and after, because a CurrencyManager takes its starting amounts
 * from them. What was stored is checked by constructing a second manager, which sees nothing but
 * the settings. Most tests are tables of cases that put their name or text into the failure
 * message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/common/BigInteger.h"
#include "game/common/CurrencyManager.h"
#include "tests/support/Harness.h"

using game::BigInteger;
using game::CurrencyManager;

namespace {

BigInteger Big(const std::string& digits) {
    return BigInteger::Parse(digits);
}
// Builds one digit followed by zeros: Digits('3', 21) is a 3 and twenty zeros. The count must be
// at least 1, since count - 1 is unsigned and would wrap at 0.
std::string Digits(char first, size_t count) {
    return std::string(1, first) + std::string(count - 1, '0');
}

class CoinsTest : public ::testing::Test {
protected:
    // Empty settings make each test begin like a first start. The muted console keeps log lines
    // that the tests provoke out of the test output.
    void SetUp() override {
        engine::Log::SetConsole(false);
        engine::Settings::DeleteAll();
    }
    void TearDown() override {
        engine::Settings::DeleteAll();
        engine::Log::SetConsole(true);
    }
};

TEST(BigIntegerTest, ParsesOnlyPlainDecimalText) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"0", true},   {"-123", true}, {"50000", true}, {"123456789012345678901234567890", true},
                 {"", false},   {"-", false},   {"+5", false},   {" 5", false},
                 {"5 ", false}, {"1e5", false}, {"12a", false},  {"1,000", false}};
    for (const Case& c : cases) {
        // A minus sign and digits pass; a plus, spaces, an exponent or a thousands separator do
        // not. Accepted text must print back unchanged, so the thirty-digit case shows that no
        // digit is lost.
        auto v = BigInteger::TryParse(c.text);
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        if (v) {
            EXPECT_EQ(v->ToString(), c.text);
        }
    }
}

TEST(BigIntegerTest, ArithmeticBeyondSixtyFourBits) {
    // Twenty nines, more than even an unsigned 64-bit integer holds, so none of the results below
    // could come from built-in arithmetic.
    BigInteger big = Big("99999999999999999999");
    EXPECT_EQ((big + 1).ToString(), "100000000000000000000");
    EXPECT_EQ((big * big).ToString(), "9999999999999999999800000000000000000001");
    EXPECT_EQ((-big / 7).ToString(), "-14285714285714285714");  // truncates toward zero
    // The remainder has the sign of the dividend, which fits the truncating division: -7 = -2 * 3
    // - 1.
    EXPECT_EQ((Big("-7") % 3).ToString(), "-1");
    EXPECT_LT(Big("-1"), BigInteger(0));
    EXPECT_GT(big, BigInteger(INT64_MAX));
    EXPECT_FALSE(big.FitsInt64());
    // The fraction is cut toward zero, not floored: -2.5 gives -2, not -3.
    EXPECT_EQ(BigInteger::FromDouble(612.9).ToString(), "612");
    EXPECT_EQ(BigInteger::FromDouble(-2.5).ToString(), "-2");
    EXPECT_EQ(BigInteger::Pow(10, 40).ToString(), Digits('1', 41));
    EXPECT_THROW(big / 0, std::domain_error);
}

TEST(CurrencySuffixTest, GroupsOfFourDigitsWithUnits) {
    // Each further group of four digits moves to the next unit. One decimal is kept, cut and not
    // rounded: 123456 / 10000 = 12.3456 shows as 12.3, and 12345678 as 1234.5. A decimal of 0 is
    // dropped with its point. Negative amounts are printed whole, even with eleven digits.
    struct Case {
        std::string amount;
        const char* suffix;
    } cases[] = {
        {"0", "0"},
        {"9999", "9999"},
        {"10000", "1万"},
        {"12345", "1.2万"},
        {"123456", "12.3万"},
        {"1234567", "123.4万"},
        {"12345678", "1234.5万"},
        {"100000000", "1亿"},
        {"102345678", "1亿"},  // the one decimal kept is 0
        {"1900000000000", "1.9兆"},
        {"25000000000000000", "2.5aa"},
        {Digits('3', 21), "3bb"},
        {Digits('4', 25), "4cc"},
        {Digits('5', 29), "5dd"},
        {Digits('6', 33), "6ee"},
        {Digits('7', 37), "7ff"},
        {"9999999999999999999999999999999999999999", "9999.9ff"},  // 40 digits: the last unit
        {Digits('1', 41), "1"},                                    // 41 digits: no unit
        {Digits('1', 42), "10"},
        {"-123456", "-123456"},
        {"-99999999999", "-99999999999"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyManager::GetSuffix(Big(c.amount)), c.suffix) << c.amount;
}

TEST(CurrencySuffixTest, NumberWithTwoDecimalsAndUnitAlone) {
    // Number and unit are asked for separately, and an amount with a unit keeps two decimals,
    // zeros included: 10000 gives 1.00, and 12345678 / 10000 = 1234.5678 is cut to 1234.56. Below
    // 10000 there is no unit and no decimal.
    struct Case {
        const char* amount;
        const char* number;
        const char* unit;
    } cases[] = {
        {"999", "999", ""},          {"1000", "1000", ""},    {"9999", "9999", ""},
        {"10000", "1.00", "万"},     {"12345", "1.23", "万"}, {"12345678", "1234.56", "万"},
        {"123456789", "1.23", "亿"}, {"-5000", "-5000", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyManager::GetSuffixNumber(Big(c.amount)), c.number) << c.amount;
        EXPECT_EQ(CurrencyManager::GetSuffixUnit(Big(c.amount)), c.unit) << c.amount;
    }
}

TEST_F(CoinsTest, FirstStartHasFiftyThousandOfEach) {
    CurrencyManager wallet;
    EXPECT_EQ(wallet.coins, 50000);
    EXPECT_EQ(wallet.total, 50000);
}

TEST_F(CoinsTest, AddingAndSpending) {
    struct Case {
        const char* name;
        bool add;
        const char* amount;
        const char* coins;
        const char* total;
    } cases[] = {
        {"add", true, "12345", "62345", "62345"},
        {"add zero", true, "0", "50000", "50000"},
        {"add huge", true, "100000000000000000000", "100000000000000050000", "100000000000000050000"},
        {"spend", false, "20000", "30000", "50000"},
        {"spend all", false, "50000", "0", "50000"},
        {"spend more than the balance", false, "70000", "0", "50000"},
    };
    for (const Case& c : cases) {
        // The wallet of the case before has stored its balance, so without this the next one would
        // not start at 50000.
        engine::Settings::DeleteAll();
        CurrencyManager wallet;
        if (c.add) {
            wallet.AddCoins(Big(c.amount));
        } else {
            // Spending stops at zero: 50000 less 70000 leaves 0, not -20000. The total counts what
            // came in, so it stays at 50000.
            wallet.SubCoins(Big(c.amount));
        }
        EXPECT_EQ(wallet.coins.ToString(), c.coins) << c.name;
        EXPECT_EQ(wallet.total.ToString(), c.total) << c.name;
        EXPECT_EQ(engine::Settings::GetString("COINS_DATA"), c.coins) << c.name;
        // Spending stores the balance only.
        EXPECT_EQ(engine::Settings::HasKey("COINS_TOTAL"), c.add) << c.name;
        // In the spending cases the total was never stored, so the new manager has to arrive at
        // 50000 through its fallback; in the adding cases it reads the stored sum.
        CurrencyManager reloaded;
        EXPECT_EQ(reloaded.coins.ToString(), c.coins) << c.name;
        EXPECT_EQ(reloaded.total.ToString(), c.total) << c.name;
    }
}

// A purchase checks the balance and pays in one step: too few coins run nothing and take nothing, a
// purchase that is not made takes nothing, and only a made one is paid (and stored).
TEST_F(CoinsTest, TrySpendPaysOnlyForAPurchaseTheCoinsCover) {
    using Spend = CurrencyManager::Spend;
    struct Case {
        const char* name;
        const char* price;
        int purchase;  // -1: none, 0: not made, 1: made
        Spend result;
        const char* coins;
        bool ran;
    } cases[] = {
        {"covered", "20000", -1, Spend::Paid, "30000", false},
        {"the whole balance", "50000", -1, Spend::Paid, "0", false},
        {"one coin short", "50001", 1, Spend::TooFewCoins, "50000", false},
        {"made", "20000", 1, Spend::Paid, "30000", true},
        {"not made", "20000", 0, Spend::NotMade, "50000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::DeleteAll();
        CurrencyManager wallet;
        bool ran = false;
        // Left empty for -1: a payment with nothing to run takes the price directly.
        std::function<bool()> purchase;
        if (c.purchase >= 0)
            purchase = [&ran, &c] {
                ran = true;
                return c.purchase == 1;
            };
        EXPECT_EQ(wallet.TrySpend(Big(c.price), purchase), c.result);
        // Tells the two refusals apart. One coin short, the callback must not run at all; in the
        // not-made case it runs, returns false, and the coins stay.
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(wallet.coins.ToString(), c.coins);
        // Rereads the settings, so a refused purchase must not have changed the stored balance
        // either.
        EXPECT_EQ(CurrencyManager().coins.ToString(), c.coins);
        EXPECT_EQ(wallet.total, 50000);
    }
}

TEST_F(CoinsTest, ResetStoresZeros) {
    CurrencyManager wallet;
    wallet.AddCoins(5);
    wallet.ResetCoins();
    EXPECT_EQ(wallet.coins, 0);
    EXPECT_EQ(wallet.total, 0);
    // Zeros are stored and the keys are not removed, because a missing key would bring back 50000
    // at the next start.
    EXPECT_EQ(engine::Settings::GetString("COINS_DATA"), "0");
    EXPECT_EQ(engine::Settings::GetString("COINS_TOTAL"), "0");
}

TEST_F(CoinsTest, DamagedOrNegativeStoredAmountIsKeptAsideAndFallsBack) {
    // 10^300 is beyond any amount a tower earns.
    const std::vector<std::string> bad = {"12x", "-300", "", "1e5", "1" + std::string(300, '0')};
    // One key is damaged at a time and the other is absent, so both amounts must come out as
    // 50000, one by recovery and one as on a first start.
    for (const char* key : {"COINS_DATA", "COINS_TOTAL"}) {
        for (const std::string& text : bad) {
            SCOPED_TRACE(std::string(key) + " '" + text + "'");
            engine::Settings::DeleteAll();
            // Made anew for each case, so a log line of an earlier case cannot satisfy the check
            // below.
            test::LogCapture logs;
            engine::Settings::SetString(key, text);
            CurrencyManager wallet;
            EXPECT_EQ(wallet.coins, 50000);
            EXPECT_EQ(wallet.total, 50000);
            // Only the first 60 characters are looked for, so the log may shorten the 301-digit
            // text; the backup must hold all of it. For the empty text just the opening quote is
            // searched.
            EXPECT_TRUE(logs.Contains(std::string("'").append(text.substr(0, 60))));
            EXPECT_EQ(engine::Settings::GetString(std::string(key) + "_BACKUP"), text);
            // Written back: the next start finds a sound amount.
            EXPECT_EQ(engine::Settings::GetString(key), "50000");
        }
    }
    // An amount stored as an integer is read as its digits.
    engine::Settings::DeleteAll();
    engine::Settings::SetInt("COINS_DATA", 70000);
    CurrencyManager wallet;
    EXPECT_EQ(wallet.coins, 70000);
    // Nothing was damaged, so nothing is set aside.
    EXPECT_FALSE(engine::Settings::HasKey("COINS_DATA_BACKUP"));
}

}  // namespace
