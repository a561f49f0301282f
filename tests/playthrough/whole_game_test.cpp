// The whole game as a player plays it: the real program, its scripts, the local game server and the
// simulated Android side, over two days.

#include <gtest/gtest.h>

#include <iostream>

#include "tests/playthrough/Play.h"

namespace playthrough {
namespace {

// Every scripted step found what it tapped, and each day ended with its script.
void ExpectPlayedThrough(const Session& s, const char* day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.output.find("script: nothing to"), std::string::npos) << "a step found no target";
    EXPECT_EQ(s.output.find("was not shown in time"), std::string::npos) << "a step waited in vain";
    EXPECT_FALSE(s.server.empty()) << "the local server holds the player";
}

TEST(WholeGame, EveryFeatureIsPlayedAndTheNextDayRestoresItAndResetsTheDailyCounters) {
    const Play& play = PlayTheWholeGame();
    ExpectPlayedThrough(play.day1, "day 1");
    ExpectPlayedThrough(play.day2, "day 2");
    CheckCashAndWelfare(play);
    CheckLuckyAndSideFeatures(play);
    if (HasFailure()) std::cout << "day 1:\n" << play.day1.output << "\nday 2:\n" << play.day2.output << "\n";
}

}  // namespace
}  // namespace playthrough
