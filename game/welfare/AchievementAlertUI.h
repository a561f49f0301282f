#pragma once

#include <string>

#include "game/framework/UIWindow.h"

namespace game {

// The achievement (titles) dialog.
class AchievementAlertUI : public UIWindow {
public:
    // Opens "ALertUI/AchievementAlertUI" (cached) with {"extra_from": from}.
    static void Show(const std::string& from);
};

}  // namespace game
