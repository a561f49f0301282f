/*
 * Checks consent, then passes the app key and channel code to the analytics start; callers cannot
 * tell whether it started, since each outcome returns silently.
 */
#include "game/platform/UmengUtils.h"

#include <exception>

#include "engine/core/Config.h"
#include "game/net/Orvane/Utility.h"
#include "game/platform/GdprManager.h"
#include "game/platform/MobileAnalytics.h"

namespace game {

void UmengUtils::TryInit() {
    if (!GdprManager::isGdprAccepted()) return;
    try {
        MobileAnalytics::Init(engine::Config::GetString("analytics.appKey"),
                              Orvane::Utility::GetChannelCode());
    } catch (const std::exception&) {
        // The analytics start drops its failures.
    }
}

}  // namespace game
