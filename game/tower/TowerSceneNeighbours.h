#pragma once

#include <functional>

#include "game/framework/LogOnce.h"

namespace game {

// What the tower scene asks of features that come with later work: the flip-card bubbles of the
// lucky draw. Each owner sets its entries when it installs;
// while an entry is unset, a call logs an error once and answers the value given beside it.
// Main thread.
struct TowerSceneNeighbours {
    // Lottery.GetInstance().NeedCreateCardBubble(). Unset: false.
    static inline std::function<bool()> NeedCreateCardBubble;

    static bool CardBubbleWanted() {
        if (NeedCreateCardBubble) return NeedCreateCardBubble();
        Unset("NeedCreateCardBubble");
        return false;
    }

private:
    static void Unset(const char* entry) {
        LogErrorOnce(std::string("TowerSceneNeighbours.") + entry + " is unset");
    }
};

}  // namespace game
