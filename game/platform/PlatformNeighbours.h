#pragma once

#include <functional>
#include <string>

namespace game {

// What the platform services ask of subsystems that sit above them (guide, board, tower,
// settings page, welfare and lottery dialogs, consent). Each subsystem
// (or the program's wiring) sets its entries when it installs; an entry left empty answers the
// "absent" value given beside it and does nothing else. Set on the main thread before use.
struct PlatformNeighbours {
    // GuideManager.Instance exists and its isInGuide is true. Empty: false.
    static inline std::function<bool()> IsInGuide;
    // MergeGameLogic.DiscoverLevel. Empty: 0.
    static inline std::function<int()> DiscoverLevel;
    // The floorIndex of BuildGameLogic.TopFloorInBusiness, -1 when no floor is in business. Empty: -1.
    static inline std::function<int()> TopFloorInBusinessIndex;
    // MySettingNew.CloseSettingPage().
    static inline std::function<void()> CloseSettingPage;
    // SignInListDialog.Show(source).
    static inline std::function<void(const std::string& source)> ShowSignInList;
    // Lottery.startLotteryActivity(source).
    static inline std::function<void(const std::string& source)> StartLotteryActivity;
    // GdprManager.isGdprAccepted. Empty: the stored bool "GDPR_ACCEPTED" (default false).
    static inline std::function<bool()> IsGdprAccepted;

    // Calls with the "absent" answers.
    static bool InGuide();
    static int Discovered();
    static int TopFloorIndex();
    static bool GdprAccepted();
};

}  // namespace game
