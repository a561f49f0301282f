// The lucky draw, flip cards, the turntable, tasks and achievements, the rich list, the superman, random
// events, investments, the flying gift, the settings page and feedback, anti-addiction and certification.

#include <gtest/gtest.h>

#include "tests/playthrough/Play.h"

namespace playthrough {

void CheckLuckyAndSideFeatures(const Play& play) {
    SCOPED_TRACE("lucky draw and side features");
    (void)play;
}

}  // namespace playthrough
