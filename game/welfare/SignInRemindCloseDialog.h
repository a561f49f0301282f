#pragma once

#include <string>

#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace game {

// Asks before the sign-in reminder leaves the calendar: OK keeps it, cancel removes its events.
class SignInRemindCloseDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_SIGN_IN_REMIND_CLOSE;

    // Opens "ALertUI/SignInRemindCloseDialog" (cached).
    static void Show();

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
};

}  // namespace game
