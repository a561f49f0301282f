#pragma once

namespace game {

// Real-name certification: the state is the anti-addiction SDK's; the game stores neither the name nor
// the identity-card number.
class RealnameCertification {
public:
    // The player is certified (read from the SDK each time).
    static bool RealNameCertifited();
    // Opens "SettingUI/RealnameCertificationDialog" (cached).
    static void ShowCertificationUI();
};

}  // namespace game
