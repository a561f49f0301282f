#include "game/GameRegistration.h"

#include "game/features/FeaturesRegistration.h"
#include "game/framework/FrameworkRegistration.h"
#include "game/framework/WindowsRegistration.h"
#include "game/platform/PlatformRegistration.h"

namespace game {

void RegisterComponents() {
    RegisterFrameworkComponents();
    RegisterFrameworkWindowComponents();
    RegisterPlatformComponents();
    RegisterFeaturesComponents();
}

}  // namespace game
