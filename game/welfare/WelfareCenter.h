#pragma once

#include "game/framework/UIWindow.h"

namespace game {

// The welfare-center page.
class WelfareCenter : public UIWindow {
public:
    // Opens "WelfareCenter/WelfareCenter".
    static void ShowWelfareCenter();
};

}  // namespace game
