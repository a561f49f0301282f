#pragma once

#include <string>

#include "game/framework/UIWindow.h"

namespace game {

// The active-value page: how the player raises the active value. Only its opening is here so far.
class WithdrawCashActivePage : public UIWindow {
public:
    static inline const std::string DialogId = "Cash/WithdrawCashActivePage";

    // Records "Cash_Ticket_Page_Show" {source, num: the active value}, then opens the page (cached).
    static void ShowPage(const std::string& source);
};

}  // namespace game
