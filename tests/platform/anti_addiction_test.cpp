/*
 * Tests the play-time and age rules as plain function calls, then drives the running handler on a
 * simulated SDK and a controlled clock. The fixture fixes the clock to a school-day morning, a
 * test sets the certified age and the seconds played, and long frames then move time on so that
 * the handler's checks come due. Outcomes come back through the callback made by the fixture,
 * which keeps them in order of arrival. The SDK state has to be set before the handler is started,
 * because start() decides from it whether to monitor at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "game/platform/AntiAddiction/AntiAddictionHandler.h"
#include "sim/android/AntiAddictionSim.h"
#include "tests/platform/GameSettingsFixture.h"

namespace platform_test {
namespace {

using game::VLAds::AntiAddiction::AniAddictionAgeType;
using game::VLAds::AntiAddiction::AniAddictionTimeType;
using game::VLAds::AntiAddiction::AntiAddictionHandler;
using T = AniAddictionTimeType;

// Seconds since midnight, the unit of the time-of-day values below: At(21, 59, 59) is 79199 and
// the curfew at 22:00 is 79200.
constexpr int At(int h, int m, int s) {
    return h * 3600 + m * 60 + s;
}

TEST(AntiAddictionRules, DailyPlayTimeAndCurfew) {
    // The rows put the daily limit at 5400 s on a school day and 10800 s on a holiday, with the
    // warning 300 s before it. A mark fires when a check lands exactly on it or when the previous
    // check was still below it, so 5399 s at a first check gives None although the warning's 5100
    // s has passed.
    struct Case {
        const char* what;
        int t;
        int64_t d;
        bool holiday;
        // Time of day and seconds played at the check before, empty at a first check. It decides
        // between crossing a mark and starting beyond it: 22:00:40 after 21:59:40 is At22PM, but
        // ForcedAt22PM with no earlier check.
        std::optional<std::pair<int, int64_t>> previous;
        T expected;
    } cases[] = {
        {"21:59:59, d 5399, school day", At(21, 59, 59), 5399, false, {}, T::None},
        {"07:59:59", At(7, 59, 59), 0, true, {}, T::ForcedAt22PM},
        {"22:00:00 exactly", At(22, 0, 0), 0, false, {}, T::At22PM},
        {"22:00 stepped over", At(22, 0, 40), 0, false, {{At(21, 59, 40), 0}}, T::At22PM},
        {"after 22:00 at a first check", At(22, 0, 40), 0, false, {}, T::ForcedAt22PM},
        {"Saturday, d 5400", At(12, 0, 0), 5400, true, {}, T::None},
        {"Saturday, d 10800", At(12, 0, 0), 10800, true, {}, T::BeyondPlayMaxTime},
        {"1 October, d 5100", At(12, 0, 0), 5100, true, {}, T::None},
        {"1 October, d 10500", At(12, 0, 0), 10500, true, {}, T::FiveMinBefore},
        {"school day, d 5100", At(12, 0, 0), 5100, false, {}, T::FiveMinBefore},
        {"warning stepped over", At(12, 0, 0), 5130, false, {{At(11, 59, 0), 5070}}, T::FiveMinBefore},
        {"limit stepped over", At(12, 0, 0), 5430, false, {{At(11, 59, 0), 5370}}, T::BeyondPlayMaxTime},
        {"both stepped over by one long frame",
         At(12, 0, 0),
         5700,
         false,
         {{At(11, 0, 0), 4000}},
         T::BeyondPlayMaxTime},
        {"used up at a first check", At(12, 0, 0), 5401, false, {}, T::ForcedOffline},
        {"used up, checked again", At(12, 0, 0), 5460, false, {{At(11, 59, 0), 5401}}, T::ForcedOffline},
    };
    // When several marks are crossed at once the limit wins: from 4000 to 5700 s both 5100 and
    // 5400 are passed and the outcome is BeyondPlayMaxTime. From 5401 to 5460 s nothing is
    // crossed, so the player is forced offline.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AntiAddictionHandler::PlayCheck check{c.t, c.d, c.holiday, c.previous};
        EXPECT_EQ(AntiAddictionHandler::JudgePlayTime(check), c.expected);
    }
}

TEST(AntiAddictionRules, AgeBands) {
    // Both sides of each boundary are listed. An 18-year-old still falls in the last minors' band,
    // and 19 is the first adult age.
    std::pair<int, AniAddictionAgeType> cases[] = {
        {7, AniAddictionAgeType::UnderEight},         {8, AniAddictionAgeType::EightToSixteen},
        {15, AniAddictionAgeType::EightToSixteen},    {16, AniAddictionAgeType::SixteenToEighteen},
        {18, AniAddictionAgeType::SixteenToEighteen}, {19, AniAddictionAgeType::Adult}};
    for (auto [age, band] : cases) {
        SCOPED_TRACE(age);
        EXPECT_EQ(AntiAddictionHandler::AgeBand(age), band);
    }
}

// 2026-01-07, a Wednesday, at 10:00 in UTC+8.
constexpr int64_t kWednesday10 = 1767751200000;

class AntiAddictionTest : public GameSettingsTest {
protected:
    void SetUp() override {
        GameSettingsTest::SetUp();
        // Ten in the morning on a school day lies outside the curfew and has the 5400 s limit, so
        // in the minors' tests the seconds played alone decide the outcome.
        engine::Clock::SetFixed(kWednesday10);
    }
    AntiAddictionHandler& Handler() { return AntiAddictionHandler::Instance(); }
    AntiAddictionHandler::TimeDelegate Note() {
        // The callback holds a pointer to the fixture, so it must not run after the test has
        // ended. One call off the main thread leaves onMainThread false for the rest of the test.
        return [this](T outcome) {
            outcomes.push_back(outcome);
            onMainThread = onMainThread && engine::MainThread::IsMainThread();
        };
    }
    // One frame that lasts `seconds` on the wall clock.
    void LongFrame(int64_t seconds) {
        // The clock moves before the frame runs, so the handler meets the whole span in one step
        // and never sees the seconds in between.
        engine::Clock::Advance(seconds * 1000);
        h->Frames(1);
    }
    // A new run of the program on the same data folder, as a new process starts it.
    void RestartGame(double away) {
        h->Restart(away);
        StartGame();
    }
    std::vector<T> outcomes;
    bool onMainThread = true;
};

TEST_F(AntiAddictionTest, HolidaysComeFromTheConfiguration) {
    auto date = [](int y, int m, int d) {
        engine::DateTime dt{y, m, d, 12, 0, 0, 0, 0, 0};
        // The helper fills in the weekday, which the Saturday case needs to count as a holiday.
        engine::Clock::FillWeekAndYearDay(dt);
        return dt;
    };
    EXPECT_TRUE(Handler().IsHolidayByDate(date(2026, 10, 1)));
    EXPECT_TRUE(Handler().IsHolidayByDate(date(2026, 1, 10)));  // a Saturday
    EXPECT_FALSE(Handler().IsHolidayByDate(date(2026, 1, 7)));
    // The configured list replaces the earlier one, so 7 January becomes a holiday and 1 October
    // stops being one. The two malformed entries are passed over without losing the valid one.
    engine::Config::Set("antiAddiction.holidays", nlohmann::json::array({"0107", "13x1", 5}));
    EXPECT_TRUE(Handler().IsHolidayByDate(date(2026, 1, 7)));
    EXPECT_FALSE(Handler().IsHolidayByDate(date(2026, 10, 1)));
    EXPECT_TRUE(h->Logs().Contains("\"13x1\" is not an \"MMdd\" date"));
}

TEST_F(AntiAddictionTest, AMinorsPlayTimeRulesFireWhenALongFrameStepsOverThem) {
    AntiAddictionSim::SetAuthenticated(true, 15);
    AntiAddictionSim::SetPlayDurationOfDay(5000);
    ASSERT_TRUE(Handler().start(2, Note()));
    EXPECT_EQ(AntiAddictionSim::Mode(), 2);
    EXPECT_TRUE(outcomes.empty());
    LongFrame(30);   // not yet a minute: no check
    LongFrame(200);  // 5230 s: the warning at 5100 s was stepped over
    ASSERT_EQ(outcomes, std::vector<T>{T::FiveMinBefore});
    EXPECT_TRUE(onMainThread);
    EXPECT_FALSE(Handler().timer.Enabled) << "the monitor ends at its first outcome";
    LongFrame(600);
    EXPECT_EQ(outcomes.size(), 1u);

    // Started again, the limit is stepped over by the next long frame.
    AntiAddictionSim::SetPlayDurationOfDay(5350);
    // A first check at 5350 s is past the warning but short of the limit, so it reports nothing.
    // The next frame brings the count to 5440 s, and crossing 5400 from below gives
    // BeyondPlayMaxTime, not ForcedOffline.
    Handler().monitorPlayTime(Note());
    EXPECT_EQ(outcomes.size(), 1u);
    LongFrame(90);
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(outcomes.back(), T::BeyondPlayMaxTime);
}

TEST_F(AntiAddictionTest, PlayTimeCarriesOverARestart) {
    AntiAddictionSim::SetAuthenticated(true, 17);
    AntiAddictionSim::SetPlayDurationOfDay(5000);
    h->Step(1);
    RestartGame(3600);  // an hour away does not count as play
    int64_t played = AntiAddictionSim::PlayDurationOfDay();
    EXPECT_GE(played, 5000);
    // The 60 s of room covers the step before the restart and the new start-up; had the hour away
    // counted, the value would be above 8600.
    EXPECT_LT(played, 5060);
    ASSERT_TRUE(Handler().start(2, Note()));
    EXPECT_TRUE(outcomes.empty());
    // At least 5150 s and less than about 5210 s are now played: past the warning at 5100, still
    // short of the limit at 5400.
    LongFrame(150);
    EXPECT_EQ(outcomes, std::vector<T>{T::FiveMinBefore});
}

TEST_F(AntiAddictionTest, AdultsAndTheUncertifiedAreNotMonitored) {
    AntiAddictionSim::SetAuthenticated(true, 19);
    // 9000 s would put a minor offline on a school day, so the silence here comes from the age and
    // not from a low count.
    AntiAddictionSim::SetPlayDurationOfDay(9000);
    EXPECT_TRUE(Handler().start(2, Note()));
    EXPECT_FALSE(Handler().timer.Enabled);
    EXPECT_TRUE(Handler().start(1, Note())) << "no guest mode once certified";
    EXPECT_EQ(AntiAddictionSim::Mode(), 2);
    EXPECT_FALSE(Handler().trialTimer.Enabled);

    AntiAddictionSim::SetAuthenticated(false);
    bool aged = false;
    // Without a certified user there is no age to judge, and the callback is not called at all.
    Handler().judgeAge([&](AniAddictionAgeType) { aged = true; });
    EXPECT_FALSE(aged);
    EXPECT_FALSE(Handler().start(2, Note()));
    LongFrame(120);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AntiAddictionTest, GuestModeEndsAfterAnHourOrOnALaterDay) {
    AntiAddictionSim::SetAuthenticated(false);
    AntiAddictionSim::SetPlayDurationOfDay(3500);
    EXPECT_FALSE(Handler().start(1, Note()));
    EXPECT_EQ(AntiAddictionSim::Mode(), 1);
    EXPECT_TRUE(outcomes.empty());
    // 3500 s plus 120 s passes the guest's hour at 3600.
    LongFrame(120);
    EXPECT_EQ(outcomes, std::vector<T>{T::TrialBeyondOneHour});

    outcomes.clear();
    // The trial time is in seconds while the clock constant is in milliseconds. One day back is
    // Tuesday at 10:00, so the guest's day is over and playTrial answers at once, before another
    // frame runs.
    AntiAddictionSim::SetTrialTime(kWednesday10 / 1000 - 86400);
    Handler().playTrial(Note());
    EXPECT_EQ(outcomes, std::vector<T>{T::TrialNeedAuth});
}

}  // namespace
}  // namespace platform_test
