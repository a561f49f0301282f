#include "game/platform/PlatformRegistration.h"

#include "game/framework/UIManager.h"
#include "game/platform/AdsHelper.h"

namespace game {

void RegisterPlatformComponents() {
    UIManager::SetNativeAdCheck([] { return AdsHelper::IsShowingNativeAd(); });
}

}  // namespace game
