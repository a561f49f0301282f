/*
 * Enters four dialog components in the engine's registry, each under a string equal to its class
 * name. The ad variant of the worker dialog is a type of its own and so needs its own entry.
 */
#include "game/features/OfflineRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/features/FreeWorkerAlertUI.h"
#include "game/features/OffilineAlertUI.h"
#include "game/features/WorkerDiscoverAleartUI.h"

namespace game {

void RegisterOfflineAndWorkerDialogs() {
    engine::ComponentRegistry::Register<OffilineAlertUI>("OffilineAlertUI");
    engine::ComponentRegistry::Register<WorkerDiscoverAleartUI>("WorkerDiscoverAleartUI");
    engine::ComponentRegistry::Register<WorkerDiscoverAleartUIAd>("WorkerDiscoverAleartUIAd");
    engine::ComponentRegistry::Register<FreeWorkerAlertUI>("FreeWorkerAlertUI");
}

}  // namespace game
