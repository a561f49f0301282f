#pragma once

#include <memory>

#include "game/framework/EventArgs.h"
#include "game/merge/MergeItemSData.h"

namespace game {

// "Building:WorkerChanged" (a board worker went to a floor station) and "Building:WorkerChangedMoved"
// (a floor worker was tapped; only station_index is set). Made empty and filled by the sender.
class WorkerChangedEventArgs : public EventArgs {
public:
    bool isRemove = false;
    int station_index = 0;
    int worker_index = 0;  // the board index the worker left
    std::shared_ptr<const MergeItemSData> worker_data;
};

}  // namespace game
