#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace game {

// The safe delay: runs an action after a delay in game time on the persistent routine host, so closing
// the dialog or leaving the scene that asked for it does not cancel it. No handle, no cancellation; an
// action that touches scene objects checks that they still exist.
class DelayUtils {
public:
    // Any thread. The action runs once on the main thread, from the frame loop, never inside this call;
    // a delay of 0 or less waits for the next frame. An empty action is skipped.
    static void StartDelaySafely(std::function<void()> command, float delaySeconds);
    static engine::Routine Delay(std::function<void()> command, float delaySeconds);
};

}  // namespace game
