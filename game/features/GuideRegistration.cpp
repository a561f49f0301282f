/*
 * Registers the guide's four component classes, each under a string equal to its class name;
 * renaming a class does not change that string.
 */
#include "game/features/GuideRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/features/GirlTipsView.h"
#include "game/features/GuideManager.h"
#include "game/features/GuideMask.h"
#include "game/features/WorkerTips.h"

namespace game {

void RegisterGuide() {
    engine::ComponentRegistry::Register<GuideManager>("GuideManager");
    engine::ComponentRegistry::Register<GirlTipsView>("GirlTipsView");
    engine::ComponentRegistry::Register<WorkerTips>("WorkerTips");
    engine::ComponentRegistry::Register<GuideMask>("GuideMask");
}

}  // namespace game
