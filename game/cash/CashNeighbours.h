#pragma once

#include <functional>
#include <string>

namespace game {

// What the withdraw road asks of the lucky draw's native module, which comes with later work, and two
// readings of other features' state. The lottery feature sets its entry when it installs; while it is
// unset, a call logs an error once and does nothing else. Main thread.
struct CashNeighbours {
    // Lottery.gotoRuleActivity(name, source): the native rule page.
    static inline std::function<void(const std::string& name, const std::string& source)> GotoRuleActivity;

    static void RuleActivity(const std::string& name, const std::string& source);

    // RedPacketController.signInContinuousNum: the days signed in a row of the stored common information;
    // 0 without it.
    static int SignInContinuousNum();
    // Rewarded videos watched today (the daily task "app_all_video").
    static int VideosToday();
};

}  // namespace game
