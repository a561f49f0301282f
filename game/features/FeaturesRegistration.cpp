#include "game/features/FeaturesRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/BuildSpecialAwardResultAlertUI.h"
#include "game/features/FeedbackDialog.h"
#include "game/features/GameEventAleartUI.h"
#include "game/features/GameEventManager.h"
#include "game/features/GiftManager.h"
#include "game/features/GiftRewardAleartUI.h"
#include "game/features/InvestmentAlertUI.h"
#include "game/features/MySettingNew.h"
#include "game/features/NoticeUI.h"
#include "game/features/RankingBuyedRewardResultAlertUI.h"
#include "game/features/RankingChangeAlertUI.h"
#include "game/features/RankingDialogNew.h"
#include "game/features/RankingItemUINew.h"
#include "game/features/RankingMainButton.h"
#include "game/features/SupermanAlertUI.h"
#include "game/features/SupermanButton.h"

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
    engine::ComponentRegistry::Register<GameEventManager>("GameEventManager");
    engine::ComponentRegistry::Register<GameEventAleartUI>("GameEventAleartUI");
    engine::ComponentRegistry::Register<SupermanButton>("SupermanButton");
    engine::ComponentRegistry::Register<SupermanAlertUI>("SupermanAlertUI");
    engine::ComponentRegistry::Register<RankingMainButton>("RankingMainButton");
    engine::ComponentRegistry::Register<RankingDialogNew>("RankingDialogNew");
    engine::ComponentRegistry::Register<RankingItemUINew>("RankingItemUINew");
    engine::ComponentRegistry::Register<RankingBuyedRewardResultAlertUI>("RankingBuyedRewardResultAlertUI");
    engine::ComponentRegistry::Register<RankingChangeAlertUI>("RankingChangeAlertUI");
}

}  // namespace game
