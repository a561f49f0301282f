#pragma once

#include <string>

namespace game {

// Two readings of other features' state that the withdraw road asks for. Main thread.
struct CashNeighbours {
    // RedPacketController.signInContinuousNum: the days signed in a row of the stored common information;
    // 0 without it.
    static int SignInContinuousNum();
    // Rewarded videos watched today (the daily task "app_all_video").
    static int VideosToday();
};

}  // namespace game
