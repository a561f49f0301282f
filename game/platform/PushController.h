#pragma once

namespace game {

// The Android side's push-notification switch.
class PushController {
public:
    static bool IsOn();
    static void SetIsOn(bool on);
    static void RequestNotificationPermissionForOPPO();
};

}  // namespace game
