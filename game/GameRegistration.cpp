#include "game/GameRegistration.h"

#include "game/features/FeaturesRegistration.h"
#include "game/framework/FrameworkRegistration.h"
#include "game/framework/WindowsRegistration.h"

namespace game {

void RegisterComponents() {
    RegisterFrameworkComponents();
    RegisterFrameworkWindowComponents();
    RegisterFeaturesComponents();
}

}  // namespace game
