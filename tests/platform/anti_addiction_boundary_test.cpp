// The guest mode's hour in the running game, on the simulated anti-addiction SDK: a guest with less than
// an hour played today plays on and is checked again each minute; at an hour the guest is sent off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "game/platform/AntiAddiction/AntiAddictionHandler.h"
#include "sim/android/AntiAddictionSim.h"
#include "tests/platform/GameSettingsFixture.h"

namespace platform_test {
namespace {

using game::VLAds::AntiAddiction::AniAddictionTimeType;
using game::VLAds::AntiAddiction::AntiAddictionHandler;
using T = AniAddictionTimeType;

// The outcomes by name, so a failure reads.
std::vector<std::string> Names(const std::vector<T>& outcomes) {
    std::vector<std::string> out;
    for (T t : outcomes)
        out.push_back(t == T::TrialBeyondOneHour ? "TrialBeyondOneHour"
                      : t == T::TrialNeedAuth    ? "TrialNeedAuth"
                                                 : std::to_string(static_cast<int>(t)));
    return out;
}

class GuestHourTest : public GameSettingsTest {
protected:
    void SetUp() override {
        GameSettingsTest::SetUp();
        AntiAddictionSim::SetAuthenticated(false);
    }
    AntiAddictionHandler& Handler() { return AntiAddictionHandler::Instance(); }

    // Starts guest mode with `played` seconds played today: the start checks at once.
    void StartGuest(int64_t played) {
        AntiAddictionSim::SetPlayDurationOfDay(played);
        EXPECT_FALSE(Handler().start(1, [this](T outcome) {
            outcomes.push_back(outcome);
            onMainThread = onMainThread && engine::MainThread::IsMainThread();
        })) << "a guest is not certified";
    }
    // The minute's check, seeing exactly `played` seconds: the clock moves a minute on, to a tenth into
    // a second so the frame's own 17 ms add no second to the count.
    void MinuteCheck(int64_t played) {
        const int64_t ms = engine::Clock::UnixMillis() % 1000;
        engine::Clock::Advance(60'000 + (1000 - ms) + 100);
        AntiAddictionSim::SetPlayDurationOfDay(played);
        h->Frames(1);
    }

    std::vector<T> outcomes;
    bool onMainThread = true;
};

TEST_F(GuestHourTest, AGuestPlaysOnBelowAnHourAndIsSentOffAtTheHour) {
    struct Case {
        const char* what;
        int64_t atStart;
        std::vector<int64_t> checks;  // the seconds played at each later minute check
        std::vector<T> outcomes;
    } cases[] = {
        {"a second short of the hour at the start", 3599, {}, {}},
        {"the hour at the start", 3600, {}, {T::TrialBeyondOneHour}},
        {"a second short at the minute's check", 3540, {3599}, {}},
        {"the hour at the next minute's check", 3540, {3599, 3600}, {T::TrialBeyondOneHour}},
        {"past the hour", 3540, {3599, 3659}, {T::TrialBeyondOneHour}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outcomes.clear();
        StartGuest(c.atStart);
        for (int64_t played : c.checks) MinuteCheck(played);
        EXPECT_EQ(Names(outcomes), Names(c.outcomes));
        EXPECT_TRUE(onMainThread);
        const bool sentOff = !c.outcomes.empty();
        EXPECT_EQ(Handler().trialTimer.Enabled, !sentOff) << "checked again each minute until sent off";

        // Sent off, a guest is not checked again; playing on, the next check still sees the hour.
        MinuteCheck(3700);
        EXPECT_EQ(outcomes.size(), 1u);
        Handler().trialTimer.Stop();
    }
}

}  // namespace
}  // namespace platform_test
