#pragma once

#include "game/framework/EventArgs.h"

namespace game {

// "Rank:RankUpdated": the player's new 1-based place.
class RankingEventArgs : public EventArgs {
public:
    int rankingIdx = 0;
};

}  // namespace game
