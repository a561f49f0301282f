#pragma once

#include "game/framework/EventArgs.h"

namespace game {

// "Event:AutoMergeBuffChange": the auto-merge buff has just started (true) or stopped (false) running.
class AutoMergeBuffChange : public EventArgs {
public:
    bool state = false;
};

}  // namespace game
