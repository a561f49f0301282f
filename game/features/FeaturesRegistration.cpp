/*
 * Makes the side features' classes known to the engine's component registry, each under a string
 * equal to its C++ class name, in one function without conditions or state of its own.
 */
#include "game/features/FeaturesRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/BuildSpecialAwardResultAlertUI.h"
#include "game/features/FeedbackDialog.h"
#include "game/features/FreeWorkerAlertUI.h"
#include "game/features/GameEventAleartUI.h"
#include "game/features/GameEventManager.h"
#include "game/features/GiftManager.h"
#include "game/features/GiftRewardAleartUI.h"
#include "game/features/GirlTipsView.h"
#include "game/features/GuideManager.h"
#include "game/features/GuideMask.h"
#include "game/features/InvestmentAlertUI.h"
#include "game/features/MySettingNew.h"
#include "game/features/NoticeUI.h"
#include "game/features/OffilineAlertUI.h"
#include "game/features/RankingBuyedRewardResultAlertUI.h"
#include "game/features/RankingChangeAlertUI.h"
#include "game/features/RankingDialogNew.h"
#include "game/features/RankingItemUINew.h"
#include "game/features/RankingMainButton.h"
#include "game/features/SupermanAlertUI.h"
#include "game/features/SupermanButton.h"
#include "game/features/WorkerDiscoverAleartUI.h"
#include "game/features/WorkerTips.h"

namespace game {

// The string is not derived from the template argument. A renamed class still compiles with its
// old string and stays registered under it, so look-ups by name depend on keeping the two in step.
void RegisterFeaturesComponents() {
    using engine::ComponentRegistry;
    // Spellings such as "Offiline" and "Aleart" are part of the registered keys; changing one here
    // changes the name that look-ups have to use.
    ComponentRegistry::Register<OffilineAlertUI>("OffilineAlertUI");
    ComponentRegistry::Register<WorkerDiscoverAleartUI>("WorkerDiscoverAleartUI");
    // Like InvestmentAlertItem and InvestmentRewardAlertUI below, this class has no include of its
    // own name above. Its declaration arrives through another header, so check for such classes
    // before dropping an include.
    ComponentRegistry::Register<WorkerDiscoverAleartUIAd>("WorkerDiscoverAleartUIAd");
    ComponentRegistry::Register<FreeWorkerAlertUI>("FreeWorkerAlertUI");
    ComponentRegistry::Register<GuideManager>("GuideManager");
    ComponentRegistry::Register<GirlTipsView>("GirlTipsView");
    ComponentRegistry::Register<WorkerTips>("WorkerTips");
    ComponentRegistry::Register<GuideMask>("GuideMask");
    ComponentRegistry::Register<NoticeUI>("NoticeUI");
    ComponentRegistry::Register<MySettingNew>("MySettingNew");
    ComponentRegistry::Register<FeedbackDialog>("FeedbackDialog");
    ComponentRegistry::Register<InvestmentAlertUI>("InvestmentAlertUI");
    ComponentRegistry::Register<InvestmentAlertItem>("InvestmentAlertItem");
    ComponentRegistry::Register<InvestmentRewardAlertUI>("InvestmentRewardAlertUI");
    ComponentRegistry::Register<GiftManager>("GiftManager");
    ComponentRegistry::Register<GiftRewardAleartUI>("GiftRewardAleartUI");
    // The wheel and its result are two dialogs, each with its own DialogId. The key given here is
    // the class name and is not taken from that id.
    ComponentRegistry::Register<BuildSpecialAwardAlertUI>("BuildSpecialAwardAlertUI");
    ComponentRegistry::Register<BuildSpecialAwardResultAlertUI>("BuildSpecialAwardResultAlertUI");
    ComponentRegistry::Register<GameEventManager>("GameEventManager");
    ComponentRegistry::Register<GameEventAleartUI>("GameEventAleartUI");
    ComponentRegistry::Register<SupermanButton>("SupermanButton");
    ComponentRegistry::Register<SupermanAlertUI>("SupermanAlertUI");
    ComponentRegistry::Register<RankingMainButton>("RankingMainButton");
    ComponentRegistry::Register<RankingDialogNew>("RankingDialogNew");
    ComponentRegistry::Register<RankingItemUINew>("RankingItemUINew");
    ComponentRegistry::Register<RankingBuyedRewardResultAlertUI>("RankingBuyedRewardResultAlertUI");
    ComponentRegistry::Register<RankingChangeAlertUI>("RankingChangeAlertUI");
}

}  // namespace game
