#pragma once

namespace game {

// What depends on the server in use and on the developer switches kept in stored settings.
class DebugConfig {
public:
    // The beta server is in use (DravoUtils::IsTestServer, asked anew on each call).
    static bool IsBetaService();
    // The skip-ad switch "DEBUG_KEY_IS_JUMP_AD". It is honoured only in the debug mode
    // (framework::GlobalConstants::Cheat): a stored value alone never fakes ads.
    static bool IsJumpAd();
    static void SetIsJumpAd(bool on);
    // "DEBUG_KEY_IS_DEBUG_CASH_PROPIT_LIMIT", likewise honoured only in the debug mode.
    static bool IsDebugCashPropitLimit();
    static void SetIsDebugCashPropitLimit(bool on);
};

}  // namespace game
