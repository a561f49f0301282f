#include "game/platform/PlatformRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/platform/RealnameCertificationDialog.h"
#include "game/platform/UserPolicyAgreement.h"

namespace game {

void RegisterPlatformComponents() {
    engine::ComponentRegistry::Register<RealnameCertificationDialog>("RealnameCertificationDialog");
    engine::ComponentRegistry::Register<UserPolicyAgreement>("UserPolicyAgreement");
}

}  // namespace game
