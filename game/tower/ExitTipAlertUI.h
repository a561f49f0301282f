#pragma once

#include <string>

#include "game/tower/ExitTipWindow.h"

namespace game {

// The exit tip that leads to the lucky draw's phone prize instead.
class ExitTipAlertUI : public ExitTipWindow {
public:
    // The last day it showed, "yyyyMMdd" (local date).
    static inline const std::string ExitTipedKey = "ExitTipedKey";

    ExitTipAlertUI();

protected:
    void Go() override;
};

}  // namespace game
