// The whole game as a player plays it: the real program, its scripts, the local game server and the
// simulated Android side, over two days.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "tests/playthrough/Play.h"

namespace playthrough {
namespace {

// The script's lines before `at` (its steps without the status lines), to tell where it went astray.
std::string StepsBefore(const std::string& output, size_t at, int count = 12) {
    std::vector<std::string> steps;
    for (size_t start = 0; start < output.size() && start <= at;) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        if (output.compare(start, 7, "script:") == 0) steps.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    std::string text;
    for (size_t i = steps.size() > size_t(count) ? steps.size() - count : 0; i < steps.size(); ++i)
        text += steps[i] + "\n";
    return text;
}

// Every scripted step found what it tapped, and each day ended with its script.
void ExpectPlayedThrough(const Session& s, const char* day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(s.status, 0);
    for (const char* fault : {"script: nothing to", "was not shown in time"}) {
        size_t at = s.output.find(fault);
        EXPECT_EQ(at, std::string::npos) << "a step went astray:\n" << StepsBefore(s.output, at);
    }
    EXPECT_FALSE(s.server.empty()) << "the local server holds the player";
}

TEST(WholeGame, EveryFeatureIsPlayedAndTheNextDayRestoresItAndResetsTheDailyCounters) {
    const Play& play = PlayTheWholeGame();
    ExpectPlayedThrough(play.day1, "day 1");
    ExpectPlayedThrough(play.day2, "day 2");
    ExpectPlayedThrough(play.day3, "day 3");
    CheckCashAndWelfare(play);
    CheckLuckyAndSideFeatures(play);
    if (HasFailure())
        std::cout << "day 1:\n"
                  << play.day1.output << "\nday 2:\n"
                  << play.day2.output << "\nday 3:\n"
                  << play.day3.output << "\n";
}

}  // namespace
}  // namespace playthrough
