#pragma once

#include <functional>
#include <string>

namespace game {

// What the withdraw road asks of the features around it that have no direct entry here. Each owner (or
// the program's wiring) sets its entries when it installs; an entry left empty answers the "absent"
// value given beside it and does nothing else. Main thread.
struct CashNeighbours {
    // Lottery.gotoRuleActivity(name, source): the native rule page. Empty: nothing.
    static inline std::function<void(const std::string& name, const std::string& source)> GotoRuleActivity;

    static void RuleActivity(const std::string& name, const std::string& source);

    // RedPacketController.signInContinuousNum: the days signed in a row of the stored common information;
    // 0 without it.
    static int SignInContinuousNum();
    // Rewarded videos watched today (the daily task "app_all_video").
    static int VideosToday();
    // The new-player guide runs.
    static bool InGuide();
    // MySettingNew.CloseSettingPage().
    static void CloseSettingPage();
};

}  // namespace game
