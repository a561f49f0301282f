/*
 * Adds two component classes to the engine's registry, each under a string equal to its C++ class
 * name.
 */
#include "game/lottery/FlipCardRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/lottery/OverturnCard.h"
#include "game/lottery/OverturnCardView.h"

namespace game {

void RegisterFlipCardComponents() {
    engine::ComponentRegistry::Register<OverturnCard>("OverturnCard");
    engine::ComponentRegistry::Register<OverturnCardView>("OverturnCardView");
}

}  // namespace game
