#pragma once

#include "game/framework/UIWindow.h"

namespace game {

// The box that wobbles before the red-envelope page of a finished floor.
class RedPacketBoxAnimateDialog : public UIWindow {
public:
    // Opens "ALertUI/RedPacketBoxAnimateDialog" (cached) with the flag as its parameter.
    static void Show(bool isSpecialFloor);
};

}  // namespace game
