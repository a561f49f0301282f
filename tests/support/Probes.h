#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/android/PlatformRecord.h"

namespace test {

class Harness;

// The toast on screen, empty when none shows.
std::string Toast();
// The text of the last toast shown since the last ClearToast, shown still or not; empty when none.
std::string LastToast();
void ClearToast();

// The usage records of one path since the record was last cleared, in order.
std::vector<sim::android::UsageEvent> Usage(std::string_view path);
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Runs frames until `done` holds, for up to `seconds` of real time (server answers take real time);
// false when the time ran out first.
bool RunUntil(Harness& harness, const std::function<bool()>& done, double seconds = 10);

}  // namespace test
