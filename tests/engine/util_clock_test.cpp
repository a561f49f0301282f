/*
 * Checks the engine's process-wide services: clock, frame time, random numbers, log and network
 * setting. Each is static state, so a test puts it into a known condition, reads it back and,
 * where a leftover setting could matter, restores it. The clock tests fix an instant and compare
 * whole formatted timestamps, which brings the date formatter into play as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

using engine::Clock;
using engine::DateTime;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // Returns to the system clock and drops the offset override even when a test fails, so later
    // tests do not see a frozen time.
    void TearDown() override {
        Clock::UseSystem();
        Clock::SetUtcOffsetMinutes(std::nullopt);
    }
};

// Puts all fields down to the millisecond into one string, so a single comparison covers them.
std::string Text(const DateTime& dt) {
    return engine::Format::Date(dt, "yyyy-MM-dd HH:mm:ss.fff");
}

TEST_F(ClockTest, FixedClockMovesOnlyWhenAdvanced) {
    Clock::SetFixed(1700000000123);  // 2023-11-14 22:13:20.123 UTC, a Tuesday
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::UnixMillis(), 1700000000123);
    EXPECT_EQ(Clock::UnixSeconds(), 1700000000);
    DateTime utc = Clock::UtcNow();
    EXPECT_EQ(Text(utc), "2023-11-14 22:13:20.123");
    // Days of the week count from Sunday as 0, so Tuesday is 2. Days of the year count from 1: 304
    // days up to the end of October plus 14 make 318.
    EXPECT_EQ(utc.dayOfWeek, 2);
    EXPECT_EQ(utc.dayOfYear, 318);

    // Two hours and 877 ms: 20.123 s becomes 21.000 s and the hour passes midnight, so date and
    // weekday must move on too.
    Clock::Advance(2 * 3600 * 1000 + 877);
    EXPECT_EQ(Text(Clock::UtcNow()), "2023-11-15 00:13:21.000");
    EXPECT_EQ(Clock::UtcNow().dayOfWeek, 3);

    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_GT(Clock::UnixSeconds(), 1700000000);
}

TEST_F(ClockTest, LocalTimeFollowsTheOffsetOverride) {
    Clock::SetFixed(1700000000123);
    Clock::SetUtcOffsetMinutes(8 * 60);
    EXPECT_EQ(Text(Clock::LocalNow()), "2023-11-15 06:13:20.123");
    EXPECT_EQ(Clock::LocalNow().dayOfWeek, 3);
    // With an override set, the offset no longer depends on the instant passed in.
    EXPECT_EQ(Clock::UtcOffsetMinutes(0), 480);

    struct Case {
        int offset;
        int64_t seconds;
        const char* local;
    };
    // Offsets are in minutes. Second -1 is 23:59:59 on the last day of 1969 in UTC, so eight hours
    // ahead it falls in 1970; second 0 at -600 goes the other way, back into 1969.
    const Case cases[] = {
        {480, 1700000000, "2023-11-15 06:13:20.000"},  {480, -1, "1970-01-01 07:59:59.000"},
        {-330, 1709251199, "2024-02-29 18:29:59.000"},  // leap day
        {0, 951782400, "2000-02-29 00:00:00.000"},     {-600, 0, "1969-12-31 14:00:00.000"},
    };
    for (const auto& c : cases) {
        Clock::SetUtcOffsetMinutes(c.offset);
        DateTime local = Clock::ToLocal(c.seconds);
        EXPECT_EQ(Text(local), c.local) << c.seconds << " at " << c.offset;
        // Converting back uses the same offset and must return the original second, negative ones
        // included.
        EXPECT_EQ(Clock::FromLocal(local), c.seconds);
        EXPECT_EQ(Clock::FromUtc(Clock::ToUtc(c.seconds)), c.seconds);
    }
    // The last two fields, weekday and day of the year, are left at 0. The conversion has to work
    // from the date and time fields alone.
    DateTime overflow{2023, 12, 32, 0, 0, 0, 0, 0, 0};  // carries into the next year
    EXPECT_EQ(Text(Clock::ToUtc(Clock::FromUtc(overflow))), "2024-01-01 00:00:00.000");
}

TEST(TimeTest, FrameTimesScaleAndRealtimeCountsPauses) {
    engine::Time::Reset();
    engine::Time::SetTimeScale(0.5f);
    engine::Time::BeginFrame(0.2f);
    // Time passing between frames counts for the realtime clock only: 0.2 + 1.0 + 0.2 = 1.4, while
    // unscaled time is 0.4 and game time, at half speed, 0.2.
    engine::Time::AdvanceRealtime(1.0);
    engine::Time::BeginFrame(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.2f);
    EXPECT_NEAR(engine::Time::GameTime(), 0.2, 1e-6);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 0.4, 1e-6);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 1.4, 1e-6);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
    // Reset also puts the time scale back to 1, so the 0.5 set above does not linger.
    engine::Time::Reset();
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(RandomTest, SeededRangesRepeatAndStayInBounds) {
    auto draw = [] {
        engine::Random::Seed(1234);
        std::vector<float> out;
        for (int i = 0; i < 1000; ++i) {
            // The integer range excludes its upper bound, giving -3 to 3 here. The float range may
            // return its upper bound.
            int n = engine::Random::Range(-3, 4);
            EXPECT_GE(n, -3);
            EXPECT_LT(n, 4);
            float f = engine::Random::Range(2.0f, 3.0f);
            EXPECT_GE(f, 2.0f);
            EXPECT_LE(f, 3.0f);
            float v = engine::Random::Value();
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
            out.insert(out.end(), {float(n), f, v});
        }
        return out;
    };
    // Each call seeds again, so both runs must yield the same 3000 numbers.
    EXPECT_EQ(draw(), draw());
    // An empty or reversed range returns the first argument instead of failing.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    // Both ends must turn up: 0, and 2 as the largest value below 3. The generator continues from
    // the seed set in `draw`, so the outcome is the same on each run.
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 200; ++i) {
        int n = engine::Random::Range(0, 3);
        sawMin |= n == 0;
        sawMax |= n == 2;
    }
    EXPECT_TRUE(sawMin && sawMax);
}

TEST(LogTest, SinksCaptureAndMinLevelFilters) {
    std::vector<std::string> seen;
    // The sink writes to the local `seen` by reference and must be removed before the test
    // returns. It copies the message because a string_view does not own its text.
    int id = engine::Log::AddSink([&](engine::LogLevel level, std::string_view msg) {
        seen.push_back(std::string(engine::Log::LevelName(level)) + ":" + std::string(msg));
    });
    engine::Log::SetConsole(false);
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    engine::Log::Debug("hidden");
    engine::Log::Info("shown");
    engine::Log::Error("bad");
    engine::Log::RemoveSink(id);
    // Above the minimum level, so its absence from `seen` shows that the sink is really gone.
    engine::Log::Warning("after removal");
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    engine::Log::SetConsole(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"info:shown", "error:bad"}));
}

TEST(NetworkTest, ReachabilityIsASetting) {
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Network::Reachability(), engine::NetworkReachability::NotReachable);
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
