/*
 * Reads and writes developer switches as stored integers, and passes the beta question on to
 * DravoUtils. The setters write in any mode; the debug mode is checked on reading.
 */
#include "game/platform/DebugConfig.h"

#include "engine/io/Settings.h"
#include "game/framework/GlobalConstants.h"
#include "game/net/DravoUtils.h"

namespace game {

namespace {

constexpr const char* kJumpAd = "DEBUG_KEY_IS_JUMP_AD";
constexpr const char* kCashProfitLimit = "DEBUG_KEY_IS_DEBUG_CASH_PROPIT_LIMIT";

bool StoredSwitch(const char* key) {
    // Just the value 1 counts as on, and a missing key reads as 0, hence off.
    return engine::Settings::GetInt(key, 0) == 1 && framework::GlobalConstants::Cheat();
}

}  // namespace

bool DebugConfig::IsBetaService() {
    return DravoUtils::IsTestServer();
}

bool DebugConfig::IsJumpAd() {
    return StoredSwitch(kJumpAd);
}
void DebugConfig::SetIsJumpAd(bool on) {
    engine::Settings::SetInt(kJumpAd, on ? 1 : 0);
}

bool DebugConfig::IsDebugCashPropitLimit() {
    return StoredSwitch(kCashProfitLimit);
}
void DebugConfig::SetIsDebugCashPropitLimit(bool on) {
    engine::Settings::SetInt(kCashProfitLimit, on ? 1 : 0);
}

}  // namespace game
