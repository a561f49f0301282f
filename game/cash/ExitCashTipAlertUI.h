#pragma once

#include <string>

#include "game/tower/ExitTipWindow.h"

namespace game {

// The exit tip about withdrawing: a slogan and a button to the withdraw page.
class ExitCashTipAlertUI : public ExitTipWindow {
public:
    // The last day it showed, "yyyyMMdd" (local date).
    static inline const std::string ExitCashTipedKey = "ExitCashTipedKey";

    ExitCashTipAlertUI();

protected:
    void Go() override;
};

}  // namespace game
