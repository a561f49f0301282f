#include "game/platform/PlatformRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/UIManager.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/RealnameCertificationDialog.h"
#include "game/platform/UserPolicyAgreement.h"

namespace game {

void RegisterPlatformComponents() {
    engine::ComponentRegistry::Register<RealnameCertificationDialog>("RealnameCertificationDialog");
    engine::ComponentRegistry::Register<UserPolicyAgreement>("UserPolicyAgreement");
    UIManager::SetNativeAdCheck([] { return AdsHelper::IsShowingNativeAd(); });
}

}  // namespace game
