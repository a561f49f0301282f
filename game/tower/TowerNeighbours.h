#pragma once

#include <functional>

namespace game {

// What the tower model asks of the parts of the game around it that are not plain singletons: the
// new-player guide and the tower scene's floor views. Each owner (or the program's
// wiring) sets its entries when it installs; an entry left empty answers the "absent" value given
// beside it and does nothing else. Main thread.
struct TowerNeighbours {
    // GuideManager.Instance exists and its isInGuide is true. Empty: false.
    static inline std::function<bool()> IsInGuide;
    // Shake of the top floor's view (BuildGame.TopFloor). Empty: nothing.
    static inline std::function<void()> ShakeTopFloor;
    // BuildGame.Instance.SetupBuilding(): the tower scene rebuilds its floor views. Empty: nothing.
    static inline std::function<void()> SetupBuilding;

    // Calls with the "absent" answers.
    static bool InGuide() { return IsInGuide && IsInGuide(); }
    static void ShakeTop() {
        if (ShakeTopFloor) ShakeTopFloor();
    }
    static void RebuildFloors() {
        if (SetupBuilding) SetupBuilding();
    }
};

}  // namespace game
