#pragma once

#include "game/framework/ParamMap.h"
#include "game/framework/UIWindow.h"

namespace game {

// The settings page.
class MySettingNew : public UIWindow {
public:
    // Opens "SettingUI/MySettingDialogNew" (cached) with the map; "extra_source" names the opener.
    static void ShowSettingPage(const ParamMap& param);
    // Closes "SettingUI/MySettingDialogNew"; nothing when it is not open.
    static void CloseSettingPage();
};

}  // namespace game
