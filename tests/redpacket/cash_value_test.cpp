// The cash-value challenge's state: claims by table row, the count of today across restarts, month ends
// and a date change while the game runs, the start date, the time left and the masked ids.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "game/redpacket/RedCashValueManager.h"
#include "tests/support/Harness.h"

namespace {

using game::DateStyle;
using game::RedCashValueManager;

// Both spans are in seconds, as are Restart and the start date. The clock takes milliseconds,
// which is why values passed to it are multiplied by 1000.
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// 2026-01-31 22:00 in UTC+8: two hours before a month's end.
constexpr int64_t kJan31Late = 1767196800000 + (30 * kDay + 22 * kHour) * 1000;

// Drives the manager without any page. The clock starts shortly before midnight on a month's last
// day, so a few hours change both the day and the month.
class CashValueTest : public ::testing::Test {
protected:
    static test::Harness::Options Options() {
        test::Harness::Options o;
        o.startUnixMillis = kJan31Late;
        return o;
    }
    CashValueTest() : h(Options()) {}

    static RedCashValueManager& M() { return RedCashValueManager::Instance(); }
    // GetCurrentValue is a claim and not a plain read: each successful call moves to the next
    // table row, adds its amount and raises today's count.
    static void Claim(int n) {
        for (int i = 0; i < n; ++i) M().GetCurrentValue();
    }
    // A new run of the game `seconds` later (negative: the clock went back).
    void Restart(double seconds) { h.Restart(seconds); }

    test::Harness h;
};

TEST_F(CashValueTest, TodaysCountFollowsTheFullLocalDateAcrossRestarts) {
    // "later" is in seconds from the claims. Three hours after 22:00 is 01:00 on the first of
    // February, which gives a count of 0. A clock set back yields the full daily number instead,
    // so turning it back wins no new claims.
    struct Case {
        const char* name;
        int claims;
        double later;
        int expected;
    } cases[] = {
        {"same day", 3, 1 * kHour, 3},
        {"past midnight into the next month", 15, 3 * kHour, 0},
        {"a month later on the same day of the month", 15, 28 * kDay, 0},
        {"the clock went back a day", 4, -1.0 * kDay, RedCashValueManager::kDailyClaims},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the store is emptied and the clock set back before the restart, so
        // that the manager comes up with nothing left from the previous case.
        engine::Settings::DeleteAll();
        engine::Clock::SetFixed(kJan31Late);
        Restart(0);
        Claim(c.claims);
        ASSERT_EQ(M().TodayCount(), c.claims);
        Restart(c.later);
        EXPECT_EQ(M().TodayCount(), c.expected);
        EXPECT_EQ(M().currentModel.currentIndex, c.claims) << "the progress is kept";
    }
}

TEST_F(CashValueTest, TodaysCountStartsAgainWhenTheDateChangesDuringARun) {
    Claim(15);
    EXPECT_EQ(M().TodayCount(), 15);
    engine::Clock::Advance(2 * kHour * 1000);  // 2026-02-01 00:00
    // Reading the count is enough to notice the new date; it needs neither a restart nor a claim.
    EXPECT_EQ(M().TodayCount(), 0);
    Claim(1);
    EXPECT_EQ(M().TodayCount(), 1);
    // A minute later it is still the first of February, so the restart has to read back 1, neither
    // the 15 of the day before nor 0.
    Restart(60);
    EXPECT_EQ(M().TodayCount(), 1) << "the new day's count is what was stored";
}

TEST_F(CashValueTest, ClaimsFollowTheTableAndStopAfterItsLastRow) {
    EXPECT_TRUE(M().IsFirstOpen());
    EXPECT_FLOAT_EQ(M().GetCurrentValue(), 28.88f) << "row 1 is a fixed amount";
    EXPECT_FALSE(M().IsFirstOpen());
    // The claim was made at 22:00, but the stored start is midnight of that day.
    EXPECT_EQ(engine::Settings::GetString(RedCashValueManager::CashStartDateKey), "2026-01-31 00:00:00");
    const auto& rows = M().cashValueModels;
    ASSERT_GE(rows.size(), 6u);
    // With the claim above this makes five, so the next one takes row 6, whose amount is drawn
    // between its bounds, both included.
    Claim(4);
    const game::RedCashValueData& random = rows.at(6);
    ASSERT_EQ(random.random, 1);
    float a = M().GetCurrentValue();
    EXPECT_GE(a, random.min);
    EXPECT_LE(a, random.max);

    // The index names the last row claimed, so setting it to the table's size leaves no next row.
    // Only six claims were made today, so it is the table's end and not the daily limit that stops
    // this one. It returns 0 and leaves the total and the count alone.
    M().currentModel.currentIndex = static_cast<int>(rows.size());
    float value = M().currentModel.currentValue;
    int count = M().TodayCount();
    EXPECT_EQ(M().GetCurrentValue(), 0.0f);
    EXPECT_EQ(M().currentModel.currentValue, value);
    EXPECT_EQ(M().TodayCount(), count);

    // Adding each row's upper bound gives the largest total that luck could reach.
    float total = 0;
    for (const auto& [id, row] : rows) total += row.max;
    EXPECT_LT(total, 100.0f) << "the table never reaches 100 yuan";
}

TEST_F(CashValueTest, TimeLeftAndItsStyleRunSixDaysFromTheFirstMidnight) {
    // Without a first claim there is no start date, so there is no style and the challenge does
    // not count as over.
    EXPECT_EQ(M().GetDateStyle(), DateStyle::None);
    EXPECT_FALSE(M().RedCashOutOfTime());
    Claim(1);
    int64_t end = *M().endDate();
    EXPECT_EQ(end, *M().startDate + 6 * kDay);
    // The cases sit on the borders: exactly one day left is still Day, exactly one hour is still
    // HMsecond, and 0 is already Finish. The time is over only one second after that.
    struct Case {
        int64_t left;
        DateStyle style;
        bool over;
    } cases[] = {
        {2 * kDay, DateStyle::Day, false},       {kDay, DateStyle::Day, false},
        {kDay - 60, DateStyle::HMsecond, false}, {kHour, DateStyle::HMsecond, false},
        {kHour - 60, DateStyle::Msecond, false}, {0, DateStyle::Finish, false},
        {-1, DateStyle::Finish, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        engine::Clock::SetFixed((end - c.left) * 1000);
        EXPECT_EQ(M().GetTimeLeft(), c.left);
        EXPECT_EQ(M().GetDateStyle(), c.style);
        EXPECT_EQ(M().RedCashOutOfTime(), c.over);
    }
    // The clock now stands one second past the end, so a start date made anew would give a
    // different end.
    Restart(0);
    EXPECT_EQ(*M().endDate(), end) << "the start date is read back";
}

TEST_F(CashValueTest, MaskedIdsAreTheDefaultsFirstAndNewOnALaterDay) {
    EXPECT_EQ(M().getedIds, (std::vector<std::string>{"83****67", "88****77"}));
    // This is 23:00 on the same date, so the defaults stay; the next restart lands on the first of
    // February.
    Restart(kHour);
    EXPECT_EQ(M().getedIds, (std::vector<std::string>{"83****67", "88****77"}));
    Restart(kDay);
    ASSERT_EQ(M().getedIds.size(), 2u);
    for (const std::string& s : M().getedIds) {
        SCOPED_TRACE(s);
        // Two digits, four asterisks and two digits make eight characters. The length is asserted
        // first because the cuts below rely on it.
        ASSERT_EQ(s.size(), 8u);
        EXPECT_EQ(s.substr(2, 4), "****");
        int head = std::stoi(s.substr(0, 2));
        int tail = std::stoi(s.substr(6, 2));
        EXPECT_TRUE(head >= 80 && head <= 99);
        EXPECT_TRUE(tail >= 60 && tail <= 99);
    }
    std::vector<std::string> drawn = M().getedIds;
    Restart(60);
    EXPECT_EQ(M().getedIds, drawn) << "kept for the rest of the day";
}

TEST_F(CashValueTest, RankListPutsThePlayerAmongTheRivalsByValue) {
    Claim(1);
    auto list = M().GetCashRankList();
    ASSERT_EQ(list.size(), M().rankList.size() + 1);
    // Nine rivals at most, and the player with them, make no more than ten rows.
    ASSERT_LE(M().rankList.size(), 9u);
    int mine = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            // Equal values may stand next to each other; only a rise down the list is wrong.
            EXPECT_GE(list[i - 1].cashValue, list[i].cashValue);
        }
        if (list[i].isMe) {
            ++mine;
            EXPECT_EQ(list[i].name, "我自己");
            EXPECT_FLOAT_EQ(list[i].cashValue, 28.88f);
        }
    }
    EXPECT_EQ(mine, 1);
}

TEST_F(CashValueTest, SavedModelKeepsItsInstantAndBadTextIsRefused) {
    Claim(2);
    std::string saved = engine::Settings::GetString(RedCashValueManager::RedCashValueDataKey);
    EXPECT_NE(saved.find("\"date\":\"2026-01-31T22:00:00+08:00\""), std::string::npos) << saved;
    auto back = RedCashValueManager::ModelFromJson(saved);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->currentIndex, 2);
    EXPECT_EQ(back->date, M().currentModel.date);
    // 14:00 in UTC is 22:00 at +08:00, so both texts must give the same instant.
    auto utc = RedCashValueManager::ModelFromJson(
        R"({"currentIndex":1,"currentValue":1.5,"date":"2026-01-31T14:00:00Z"})");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->date, M().currentModel.date);
    // The date of year 1 means that no date is set: the model is accepted and its date stays
    // empty.
    auto none = RedCashValueManager::ModelFromJson(
        R"({"currentIndex":0,"currentValue":0,"date":"0001-01-01T00:00:00"})");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->date);
    // A refusal is an empty result and not a model with defaults, for instance for an array in
    // place of an object or a date that is only a word.
    for (const char* bad : {"", "[]", R"({"currentIndex":"x","currentValue":0,"date":""})",
                            R"({"currentIndex":1,"currentValue":1,"date":"yesterday"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(RedCashValueManager::ModelFromJson(bad));
    }
}

}  // namespace
