#pragma once

#include <functional>

#include "game/framework/LogOnce.h"

namespace game {

// What the tower model asks of the daily task counters, which come with later work. The task feature
// sets the entry when it installs; while it is unset, a call logs an error once and does nothing else.
// Main thread.
struct TowerNeighbours {
    // TaskManager.Instance.RecordSpeedClick().
    static inline std::function<void()> RecordSpeedClick;

    static void SpeedClickRecorded() {
        if (RecordSpeedClick)
            RecordSpeedClick();
        else
            LogErrorOnce("TowerNeighbours.RecordSpeedClick is unset: speed-up taps are not counted");
    }
};

}  // namespace game
