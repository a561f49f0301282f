// The flying gift's timing in the running game, measured on the game's clock: the first gift 60 s after
// worker level 7 is reached, each flight 40 s, a gap of 120 s after a gift that flew off untapped, and
// from the first tap on gaps of 180 s.

#include <string>

#include "engine/core/Clock.h"
#include "game/features/GiftManager.h"
#include "tests/side_rewards/SideRewardsFixture.h"

namespace side_rewards {
namespace {

constexpr const char* kUfo = "Canvas/GiftManager/UFO";

class FlyingGiftGapsTest : public SideRewardsTest {
protected:
    bool UfoShown() const { return h->Find(kUfo)->ActiveSelf(); }
    // Runs frames until the gift is shown (`shown`) or gone, for at most `limit` game seconds; the
    // seconds since the last mark, and the mark moved to now. -1 when it did not happen.
    double SecondsUntil(bool shown, double limit) {
        if (!test::StepUntil(
                *h, [&] { return UfoShown() == shown; }, limit))
            return -1;
        return SecondsSinceMark();
    }
    double SecondsSinceMark() {
        const int64_t now = engine::Clock::UnixMillis();
        const double seconds = static_cast<double>(now - mark) / 1000.0;
        mark = now;
        return seconds;
    }
    int64_t mark = 0;
};

TEST_F(FlyingGiftGapsTest, TheFirstGiftComesAfterAMinuteThenTwoMinutesAfterAnUntappedOneAndThreeAfterATap) {
    ASSERT_LT(game::MergeGameLogic::Instance().DiscoverLevel(), 7) << "a player below worker level 7";
    h->Step(90);
    EXPECT_FALSE(UfoShown()) << "no gift below worker level 7";
    game::MergeGameLogic::Instance().UpdateDiscoverLevel(7);
    SecondsSinceMark();

    enum class Then { Shown, Gone, Tapped };
    struct Leg {
        const char* what;
        Then then;
        double seconds;
    } legs[] = {
        {"the first gift, a minute after level 7", Then::Shown, 60},
        {"its flight", Then::Gone, 40},
        {"the gap after a gift that flew off untapped", Then::Shown, 120},
        {"tapped a second into its flight", Then::Tapped, 1},
        {"the gap after a tap", Then::Shown, 180},
        {"an untapped flight after the tap", Then::Gone, 40},
        {"the gap after it: a tap made every gap 180 s", Then::Shown, 180},
    };
    const double frame = test::Harness::kFrame;
    size_t shows = 0;
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.what);
        if (leg.then == Then::Tapped) {
            h->Step(leg.seconds);
            h->Tap(kUfo);
            EXPECT_NEAR(SecondsSinceMark(), leg.seconds, 3 * frame);
            ASSERT_FALSE(UfoShown()) << "a tapped gift is gone at once";
            h->Step(0.3);
            ASSERT_TRUE(Showing("GiftRewardAlertUI"));
            TapIn("GiftRewardAlertUI/Panel/CancelBtn");
            ASSERT_FALSE(Showing("GiftRewardAlertUI"));
            continue;
        }
        const double took = SecondsUntil(leg.then == Then::Shown, leg.seconds + 5);
        EXPECT_NEAR(took, leg.seconds, 2 * frame);
        shows += leg.then == Then::Shown;
        EXPECT_EQ(Usage("Airplane_Show").size(), shows) << "one record per flight";
    }
}

}  // namespace
}  // namespace side_rewards
