/*
 * Registers the platform's component classes with the engine's ComponentRegistry under text names.
 */
#include "game/platform/PlatformRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/platform/Agreement.h"
#include "game/platform/PermissionDeniedDialog.h"
#include "game/platform/PolicyWebView.h"
#include "game/platform/RealnameCertificationDialog.h"
#include "game/platform/UserPolicyAgreement.h"

namespace game {

void RegisterPlatformComponents() {
    using engine::ComponentRegistry;
    // Each name is a plain string, independent of the C++ class name, so renaming a class does not
    // change it; templates or scenes that use the name must match it exactly.
    ComponentRegistry::Register<RealnameCertificationDialog>("RealnameCertificationDialog");
    ComponentRegistry::Register<UserPolicyAgreement>("UserPolicyAgreement");
    ComponentRegistry::Register<Agreement>("Agreement");
    ComponentRegistry::Register<PolicyWebView>("PolicyWebView");
    ComponentRegistry::Register<PermissionDeniedDialog>("PermissionDeniedDialog");
}

}  // namespace game
