#pragma once

#include "game/framework/UIWindow.h"

namespace game {

// The new-user gift dialog.
class WelfareNewerRewardDialog : public UIWindow {
public:
    // Opens "WelfareCenter/WelfareNewerRewardDialog".
    static void ShowDialog();
};

}  // namespace game
