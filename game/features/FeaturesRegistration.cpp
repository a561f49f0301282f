#include "game/features/FeaturesRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/BuildSpecialAwardResultAlertUI.h"
#include "game/features/FeedbackDialog.h"
#include "game/features/GiftManager.h"
#include "game/features/GiftRewardAleartUI.h"
#include "game/features/InvestmentAlertUI.h"
#include "game/features/MySettingNew.h"
#include "game/features/NoticeUI.h"

namespace game {

void RegisterFeaturesComponents() {
    engine::ComponentRegistry::Register<NoticeUI>("NoticeUI");
    engine::ComponentRegistry::Register<MySettingNew>("MySettingNew");
    engine::ComponentRegistry::Register<FeedbackDialog>("FeedbackDialog");
    engine::ComponentRegistry::Register<InvestmentAlertUI>("InvestmentAlertUI");
    engine::ComponentRegistry::Register<InvestmentAlertItem>("InvestmentAlertItem");
    engine::ComponentRegistry::Register<InvestmentRewardAlertUI>("InvestmentRewardAlertUI");
    engine::ComponentRegistry::Register<GiftManager>("GiftManager");
    engine::ComponentRegistry::Register<GiftRewardAleartUI>("GiftRewardAleartUI");
    engine::ComponentRegistry::Register<BuildSpecialAwardAlertUI>("BuildSpecialAwardAlertUI");
    engine::ComponentRegistry::Register<BuildSpecialAwardResultAlertUI>("BuildSpecialAwardResultAlertUI");
}

}  // namespace game
