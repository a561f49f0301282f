#include "game/welfare/WelfareRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/welfare/TaskBar.h"
#include "game/welfare/TaskCompleteAlertUI.h"

namespace game {

void RegisterTaskComponents() {
    engine::ComponentRegistry::Register<TaskBar>("TaskBar");
    engine::ComponentRegistry::Register<TaskCompleteAlertUI>("TaskCompleteAlertUI");
}

}  // namespace game
