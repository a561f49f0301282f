#pragma once

#include <memory>
#include <vector>

#include "game/features/GameEventsData.h"

namespace game {

// One random event: its table row and its option ids, in the order the row lists them.
class GameEventModel {
public:
    std::shared_ptr<const GameEventsData> eventData;
    std::vector<int> options;

    // The row's options split at ";"; a piece that is no whole number is logged and left out.
    explicit GameEventModel(std::shared_ptr<const GameEventsData> row);
};

}  // namespace game
