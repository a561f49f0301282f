#pragma once

#include <string>

#include "game/framework/UIWindow.h"

namespace game {

// The daily sign-in calendar.
class SignInListDialog : public UIWindow {
public:
    // Opens "ALertUI/SignInListNewDialog" (cached) with {"extra_source": source}.
    static void Show(const std::string& source);
};

}  // namespace game
