#include "game/platform/PlatformRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/UIManager.h"
#include "game/net/ApiRequestInterceptor.h"
#include "game/net/ServerUtils.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Agreement.h"
#include "game/platform/DebugConfig.h"
#include "game/platform/Orvane/Orvane.h"
#include "game/platform/Orvane/Usage.h"
#include "game/platform/PermissionDeniedDialog.h"
#include "game/platform/PolicyWebView.h"
#include "game/platform/RealnameCertificationDialog.h"
#include "game/platform/Usager.h"
#include "game/platform/UserPolicyAgreement.h"

namespace game {

void RegisterPlatformComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<RealnameCertificationDialog>("RealnameCertificationDialog");
    ComponentRegistry::Register<UserPolicyAgreement>("UserPolicyAgreement");
    ComponentRegistry::Register<Agreement>("Agreement");
    ComponentRegistry::Register<PolicyWebView>("PolicyWebView");
    ComponentRegistry::Register<PermissionDeniedDialog>("PermissionDeniedDialog");
}

void HandDownPlatformServices() {
    UIManager::isShowingNativeAd = &AdsHelper::IsShowingNativeAd;
    ServerUtils::isBetaService = &DebugConfig::IsBetaService;
    ServerUtils::recordUsage = [](const std::string& path, const std::vector<KeyValuePair>& pairs) {
        Usager::Record(path, pairs);
    };
    ApiRequestInterceptor::token = [] { return Orvane::Orvane::Instance().Usage().getToken(); };
}

}  // namespace game
