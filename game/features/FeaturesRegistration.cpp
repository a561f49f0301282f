#include "game/features/FeaturesRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/BuildSpecialAwardResultAlertUI.h"
#include "game/features/MySettingNew.h"
#include "game/features/NoticeUI.h"

namespace game {

void RegisterFeaturesComponents() {
    engine::ComponentRegistry::Register<NoticeUI>("NoticeUI");
    engine::ComponentRegistry::Register<MySettingNew>("MySettingNew");
    engine::ComponentRegistry::Register<BuildSpecialAwardAlertUI>("BuildSpecialAwardAlertUI");
    engine::ComponentRegistry::Register<BuildSpecialAwardResultAlertUI>("BuildSpecialAwardResultAlertUI");
}

}  // namespace game
