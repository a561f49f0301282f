#pragma once

#include "game/framework/EventArgs.h"

namespace game {

// "Event:DoubleIncomeBuffChange": the double-income buff has just started (true) or stopped (false)
// running, as the double-income button saw it.
class DoubleIncomeBuffChange : public EventArgs {
public:
    bool state = false;
};

}  // namespace game
