/*
 * Runs a dialog that pays coins for watching a rewarded ad. OnShow fixes the reward from the price
 * of the row the shop calls buyable, and AddReward later pays that stored amount, so the sum on
 * screen and the sum paid agree. A tap on the reward button goes through RewardClick and the ad's
 * callback to AddReward, which also closes the dialog. The close button leads to a plain close
 * with no payment.
 */
#include "game/merge/SpawnCoinNotEnoutnAlertUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/CurrencyManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

void SpawnCoinNotEnoutnAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("monoeyText", monoeyText);
    v("tipToggle", tipToggle);
    v("rewardButton", rewardButton);
    v("closeButton", closeButton);
}

void SpawnCoinNotEnoutnAlertUI::InitUIComponents() {
    AdsHelper::RequestRewardAd(PreloadAdId);
    if (engine::Button* button = rewardButton.Get())
        OnAntiShakeClickListener::AddAntiShakeListener(
            button->onClick, [this] { RewardClick(); }, 1000);
    BindClick(closeButton, this, &SpawnCoinNotEnoutnAlertUI::CloseButtonClick);
}

void SpawnCoinNotEnoutnAlertUI::OnShow() {
    _itemModel = WorkShopManager::Instance().GetCanBuyModel();
    if (!_itemModel) return;
    // A price of 225 gives a reward of 675. It is kept in a field because the payment happens only
    // after the ad, when the shop's price may have moved.
    rewardCoin = _itemModel->GetPrice() * BigInteger(3);
    if (engine::Text* text = monoeyText.Get())
        text->SetText(std::string("+").append(CurrencyManager::GetSuffix(rewardCoin)));
    if (engine::Toggle* toggle = tipToggle.Get()) {
        toggle->Owner()->SetActive(false);
        toggle->SetIsOn(true);
    }
    Usager::Record("Mainbutton_Pop_Show");
}

void SpawnCoinNotEnoutnAlertUI::RewardClick() {
    // The ad outlives this call, so the callback holds a Ref and tests it: if the dialog is gone
    // by then, AddReward is not run.
    engine::Ref<SpawnCoinNotEnoutnAlertUI> self(this);
    AdsHelper::ShowRewardAd(AdId, {}, NoticeUI::ShowVideoNotReady, {}, [self] {
        if (self) self->AddReward();
    });
}

void SpawnCoinNotEnoutnAlertUI::AddReward() {
    Usager::Record("Mainbutton_Pop_Get");
    BuildGameLogic& tower = BuildGameLogic::Instance();
    tower.currency.AddCoins(rewardCoin);
    if (EffectManager* effects = EffectManager::instance()) effects->PlayCoinEff(0.3f);
    tower.ShowCointToast(rewardCoin);
    Close(false);
}

void SpawnCoinNotEnoutnAlertUI::CloseButtonClick() {
    Close(false);
}

void SpawnCoinNotEnoutnAlertUI::OnClose(bool back) {
    Usager::Record("Mainbutton_Pop_Close", {KeyValuePairExt::Paired("source", back ? "sys" : "btn")});
}

}  // namespace game
