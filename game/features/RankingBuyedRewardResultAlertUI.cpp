/*
 * Shows one rival of the rich list with its asset title, picture and reward text, and buys it when
 * the player confirms. The rival arrives as a shared pointer in paramData: OnPreShow takes it
 * over, Refresh fills the widgets from it, and OnConfirmBtnClick hands its id to Ranking and then
 * announces the purchase, so that an open list can update. The flower effect runs from OnPreShow
 * until OnClose.
 */
#include "game/features/RankingBuyedRewardResultAlertUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

void Flowers(bool on) {
    if (EffectManager* effects = EffectManager::instance()) effects->ControlFlowerEffect(on);
}

}  // namespace

void RankingBuyedRewardResultAlertUI::FindWidgets() {
    // InitUIComponents and OnPreShow both call this, so neither depends on the other having run
    // first; the flag limits the lookup to one pass.
    if (found_) return;
    found_ = true;
    engine::SceneObject* root = Owner();
    confirmBtn = FindWidget<engine::Button>(root, "Panel/ConfirmBtn");
    closeBtn = FindWidget<engine::Button>(root, "Panel/CloseBtn");
    icon = FindWidget<engine::Image>(root, "Panel/Icon");
    nameText = FindWidget<engine::Text>(root, "Panel/Name");
    tipText = FindWidget<engine::Text>(root, "Panel/Tip");
}

void RankingBuyedRewardResultAlertUI::InitUIComponents() {
    FindWidgets();
    BindClick(confirmBtn, this, &RankingBuyedRewardResultAlertUI::OnConfirmBtnClick);
    BindClick(closeBtn, this, &RankingBuyedRewardResultAlertUI::OnCloseBtnClick);
}

std::string RankingBuyedRewardResultAlertUI::RewardTip(const RankingItem& item) {
    switch (item.rewardType) {
        case RankRewardType::Building:
            return item.ranking ? item.ranking->description : std::string();
        case RankRewardType::Worker:
            return engine::Format::Compose("恭喜获得两名{0}级工人",
                                           MergeGameLogic::Instance().DiscoverLevel());
        case RankRewardType::Money:
            return "恭喜获得资金" + CurrencyManager::GetSuffix(item.GetReward());
    }
    // Reached when rewardType holds a number without an enumerator, which is possible because
    // RankingItem::FromJson casts the stored number as it is.
    return {};
}

void RankingBuyedRewardResultAlertUI::OnPreShow() {
    FindWidgets();
    confirmed_ = false;
    currentItem = nullptr;
    // The pointer form of any_cast gives null for an empty parameter or another type instead of
    // throwing. The type must match exactly, so a caller has to pass a
    // std::shared_ptr<RankingItem>.
    if (auto* item = std::any_cast<std::shared_ptr<RankingItem>>(&paramData)) currentItem = *item;
    if (!currentItem) {
        engine::Log::Error("RankingBuyedRewardResultAlertUI: shown without a rival");
    } else {
        Usager::Record(
            "Ranking_Pop_BuyResult_Show",
            {KeyValuePairExt::Paired("type", RankingItem::GetTypeUsageName(currentItem->rewardType)),
             KeyValuePairExt::Paired("rank", BuildGameLogic::Instance().ranking.MyRank())});
    }
    Refresh();
    Flowers(true);
}

void RankingBuyedRewardResultAlertUI::Refresh() {
    if (!currentItem) return;
    if (engine::Text* t = nameText.Get())
        t->SetText(currentItem->ranking ? currentItem->ranking->wealth : "");
    if (engine::Text* t = tipText.Get()) t->SetText(RewardTip(*currentItem));
    GameManager* gm = GameManager::Instance();
    if (engine::Image* image = icon.Get(); image && gm && currentItem->ranking)
        image->SetSprite(gm->GetBuyRewardIcon(currentItem->ranking->image));
}

void RankingBuyedRewardResultAlertUI::OnConfirmBtnClick() {
    // One purchase per showing.
    if (currentItem && !confirmed_) {
        // Set before the purchase, so a second click that arrives before the dialog is gone only
        // closes it. OnPreShow clears it for the next showing.
        confirmed_ = true;
        BuildGameLogic::Instance().ranking.UpdateAcquisitionState(currentItem->id);
        // Sent after the purchase, because RankingDialogNew reads the list again when it hears
        // this.
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_RANKING_BUY_REWARD);
    }
    UIManager::GetInstance().CloseDialog(DialogId);
}

void RankingBuyedRewardResultAlertUI::OnCloseBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

void RankingBuyedRewardResultAlertUI::OnClose(bool) {
    Flowers(false);
}

}  // namespace game
