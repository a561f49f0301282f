/*
 * Pays a coin bonus from one of two buttons, at once or by way of a rewarded ad. Both routes end
 * in Pay, which credits the tower's currency, closes the dialog and shows the effect and toast.
 */
#include "game/tower/BuildGameBonusDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/Spin.h"
#include "game/framework/UIManager.h"
#include "game/platform/AdsHelper.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

// The coins are credited first, so the payout does not depend on the effect, which is skipped when
// there is no EffectManager.
void Pay(const BigInteger& coins, float effectDelay) {
    BuildGameLogic& tower = BuildGameLogic::Instance();
    tower.currency.AddCoins(coins);
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_BUILD_GAME_BONUS);
    if (EffectManager* effects = EffectManager::instance()) effects->PlayCoinEff(effectDelay);
    tower.ShowCointToast(coins);
}

}  // namespace

void BuildGameBonusDialog::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("btnRedNormal", btnRedNormal);
    v("btnRedAd", btnRedAd);
    v("lightImage", lightImage);
}

void BuildGameBonusDialog::InitUIComponents() {
    BindClick(btnRedNormal, this, &BuildGameBonusDialog::btnRedNormalOpen_OnClick);
    BindClick(btnRedAd, this, &BuildGameBonusDialog::btnRedAdOpen_OnClick);
    if (lightImage) {
        SpinForever(lightImage->GetTransform());
    }
    AdsHelper::RequestRewardAd(AdPlacement);
}

void BuildGameBonusDialog::btnRedNormalOpen_OnClick() {
    Pay(BuildGameLogic::Instance().GetCurrentFloorBonus(), 0);
}

void BuildGameBonusDialog::btnRedAdOpen_OnClick() {
    // The last callback captures nothing, so it needs no live dialog. It reads the bonus when it
    // runs, not at the tap: a bonus of 500 then pays 5000.
    AdsHelper::ShowRewardAd(AdPlacement, {}, NoticeUI::ShowVideoNotReady, {}, [] {
        Pay(BigInteger(10) * BuildGameLogic::Instance().GetCurrentFloorBonus(), 0.3f);
    });
}

}  // namespace game
