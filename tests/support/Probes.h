#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/android/PlatformRecord.h"

namespace engine {
class SceneObject;
}

namespace test {

class Harness;

// The toast on screen, empty when none shows.
std::string Toast();
// The text of the last toast shown since the last ClearToast, shown still or not; empty when none.
std::string LastToast();
void ClearToast();

// The usage records of one path since the record was last cleared, in order.
std::vector<sim::android::UsageEvent> Usage(std::string_view path);
// The last usage record of one path (of any path when empty); none recorded fails the test and gives an
// empty record.
sim::android::UsageEvent LastUsage(std::string_view path = {});
// How many usage records of one path there are.
int UsageCount(std::string_view path);
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The texts a player sees on the screen inside the object's rectangle, in drawing order: each drawn text
// (its visible runs joined) whose centre no opaque shape drawn after it covers.
std::vector<std::string> SeenTextsIn(engine::SceneObject* object);

// Runs frames until `done` holds, for up to `seconds` of real time (server answers take real time);
// false when the time ran out first.
bool RunUntil(Harness& harness, const std::function<bool()>& done, double seconds = 10);
// Runs frames until `done` holds, for up to `seconds` of game time; false when it ran out first.
bool StepUntil(Harness& harness, const std::function<bool()>& done, double seconds = 10);

// The stored state of a player who agreed to the current policy and finished the new-player guide.
void StoreAgreement();
void StoreGuideFinished();

}  // namespace test
