/*
 * Offers the coins earned while the player was away and pays them at most once per showing. OnShow
 * takes a snapshot of time and amount, and both buttons pay from that snapshot through Credit,
 * whose flag settles which of them comes first. The close button pays the plain amount, the other
 * one twice the amount after a rewarded video. ContinueTryShowByOutsideNotify opens the dialog
 * late, after a launch from a notification.
 */
#include "game/features/OffilineAlertUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/common/GlobalConstants.h"
#include "game/features/NoticeUI.h"
#include "game/framework/EffectManager.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/Spin.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/RouteHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;

// "{0}" of the text id with `minutes`; the bare number when the text is missing or malformed.
std::string OfflineTimeText(int minutes) {
    std::optional<std::string> format = GameManager::GetString(BuildGameDefine::TEXT_ID_OFFLINE_TIME);
    if (!format) {
        engine::Log::Warning("OffilineAlertUI: no text " +
                             std::to_string(BuildGameDefine::TEXT_ID_OFFLINE_TIME));
        return std::to_string(minutes);
    }
    // The text comes from a table and may not be a valid format, so a failed composition falls
    // back to the bare minutes instead of leaving the label empty.
    if (auto text = engine::Format::TryCompose(*format, minutes)) return *text;
    engine::Log::Error("OffilineAlertUI: text " + std::to_string(BuildGameDefine::TEXT_ID_OFFLINE_TIME) +
                       " is no format");
    return std::to_string(minutes);
}

void PlayCoinEffect(float delay) {
    if (EffectManager* effects = EffectManager::instance()) effects->PlayCoinEff(delay);
}

}  // namespace

void OffilineAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("btnClose", btnClose);
    v("btnDouble", btnDouble);
    v("txtOfflineTime", txtOfflineTime);
    v("txtOffilineAmount", txtOffilineAmount);
    v("lightImage", lightImage);
}

bool OffilineAlertUI::HasOfflineEarnings() {
    BuildGameLogic& tower = BuildGameLogic::Instance();
    // Both conditions must hold: a long absence with no earnings opens nothing, and neither does
    // an absence below the threshold with coins waiting.
    return tower.GetOfflineTimeInSec() >= GlobalConstants::OFFLINE_COUNT_TIME &&
           tower.GetOfflineAmount() > BigInteger(0);
}

void OffilineAlertUI::ContinueTryShowByOutsideNotify() {
    // The flag is used up by the first outside close, whether or not the dialog opens.
    bool was = RouteHelper::GetInstance().isProcessingPush.exchange(false);
    // The exchange reads and clears the flag in one step, so of several calls after one launch
    // only the first can get here with true.
    if (was && HasOfflineEarnings()) UIManager::GetInstance().ShowDialog(DialogId, {}, true);
}

void OffilineAlertUI::InitUIComponents() {
    // The click handlers keep a Ref and test it, since a click may be delivered when the window is
    // already gone.
    engine::Ref<OffilineAlertUI> self(this);
    if (engine::Button* button = btnClose.Get())
        OnAntiShakeClickListener::AddAntiShakeListener(
            button->onClick,
            [self] {
                if (self) self->BtnClose_OnClick();
            },
            kAntiShakeMs);
    if (engine::Button* button = btnDouble.Get())
        OnAntiShakeClickListener::AddAntiShakeListener(
            button->onClick,
            [self] {
                if (self) self->BtnDouble_OnClick();
            },
            kAntiShakeMs);
    if (engine::Image* light = lightImage.Get()) SpinForever(light->GetTransform());
    // The ad is requested when the window is built, ahead of the click on the double button.
    AdsHelper::RequestRewardAd(AdPlacement);
}

void OffilineAlertUI::OnShow() {
    BuildGameLogic& tower = BuildGameLogic::Instance();
    // Whole minutes, rounded down: 200 seconds give 3. The snapshot stays fixed while the dialog
    // is open, so the player is paid what the label promised.
    time = tower.GetOfflineTimeInSec() / 60;
    amount = tower.GetOfflineAmount();
    // The window is cached, so the paid flag must be reset here or the next showing would pay
    // nothing.
    credited_ = false;
    if (engine::Text* text = txtOfflineTime.Get()) text->SetText(OfflineTimeText(time));
    if (engine::Text* text = txtOffilineAmount.Get()) text->SetText(CurrencyManager::GetSuffix(amount));
    Usager::Record("Off_Pop_Show");
}

bool OffilineAlertUI::Credit(const BigInteger& coins) {
    if (credited_) {
        engine::Log::Warning("OffilineAlertUI: the offline earnings of this showing were paid already");
        return false;
    }
    // The flag is set before the coins are added, so a second call, such as a video reward that
    // arrives after the close button has paid, is refused.
    credited_ = true;
    BuildGameLogic& tower = BuildGameLogic::Instance();
    tower.currency.AddCoins(coins);
    tower.SaveGame(true);
    return true;
}

void OffilineAlertUI::BtnClose_OnClick() {
    // One copy serves the wallet and the toast, so both use the same number.
    const BigInteger coins = amount;
    if (Credit(coins)) {
        PlayCoinEffect(0);
        BuildGameLogic::Instance().ShowCointToast(coins);
    }
    // The dialog closes even when Credit refuses, so the button never leaves it open.
    UIManager::GetInstance().CloseDialog(DialogId);
}

void OffilineAlertUI::BtnDouble_OnClick() {
    engine::Ref<OffilineAlertUI> self(this);
    // A failing ad leads to the not-ready notice and pays nothing; the coins come only in the last
    // callback.
    AdsHelper::ShowRewardAd(AdPlacement, {}, NoticeUI::ShowVideoNotReady, {}, [self] {
        if (!self) return;
        // The doubled amount is taken before the close, while the window is known to exist: an
        // offer of 1000 becomes 2000.
        const BigInteger coins = self->amount * 2;
        UIManager::GetInstance().CloseDialog(DialogId);
        if (self && self->Credit(coins)) PlayCoinEffect(DoubledCoinEffectDelay);
    });
    // Recorded at the click, whether or not the video is watched to its end.
    Usager::Record("Off_Pop_Click");
}

void OffilineAlertUI::OnClose(bool back) {
    Usager::Record("Off_Pop_Close", {KeyValuePairExt::Paired("type", back ? "sys" : "btn")});
    // Every close wakes the workers, whichever way it came about; without a tower scene there is
    // nobody to wake.
    if (BuildGame* scene = BuildGame::Instance()) scene->BuildingWorkerWakeUp(true);
}

}  // namespace game
