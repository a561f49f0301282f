/*
 * Runs three pop-ups around a time-limited award: one names the floor count that unlocks it, one
 * starts its countdown and one reports the money once it is claimed. A static ShowDialog packs the
 * arguments into a ParamMap, and before showing the shared base has the subclass unpack them,
 * refresh its texts and name its usage event. Buttons merely ask UIManager to close the dialog.
 * The work that ends a dialog sits in OnClose, so it is done for a button and for the back key
 * alike.
 */
#include "game/cash/CashProfitLimitDialogs.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/MainUI.h"

namespace game {

// ---- shared ----

void CashProfitLimitDialogBase::Awake() {
    engine::SceneObject* root = Owner();
    closeBtn = FindComponent<engine::Button>(root, "Panel/CloseBtn");
    confirmBtn = FindComponent<engine::Button>(root, "Panel/ConfirmBtn");
    tipText = FindComponent<engine::Text>(root, "Panel/Tip");
    tipImageGo = root->FindChild("Panel/TipImage");
    adArea = FindComponent<engine::RectTransform>(root, "AdArea");
    panelRoot = root->FindChild("Panel");
}

void CashProfitLimitDialogBase::InitUIComponents() {
    BindClick(closeBtn, this, &CashProfitLimitDialogBase::CloseSelf);
    BindClick(confirmBtn, this, &CashProfitLimitDialogBase::CloseSelf);
    // RefreshUi runs here and in OnPreShow, so the texts match the parameters whichever of the two
    // comes last.
    RefreshUi();
}

void CashProfitLimitDialogBase::OnPreShow() {
    // The parameters come first, because both RefreshUi and LevelText work from the fields that
    // ReadParams fills.
    ReadParams();
    // The panel sits at height 200 instead of 75 when a native ad shares the screen with it.
    if (engine::SceneObject* panel = panelRoot.Get())
        panel->GetTransform()->SetLocalPosition({0, ABHelper::HasCashProfitAd() ? 200.0f : 75.0f, 0});
    RefreshUi();
    Usager::Record(ShowEvent(), {KeyValuePairExt::Paired("level", LevelText())});
}

void CashProfitLimitDialogBase::OnShow() {
    if (!ABHelper::HasCashProfitAd()) return;
    // An ad that is not cached yet is just requested, and this showing goes on without waiting for
    // it.
    if (AdsHelper::HasCache(kNativeAdId))
        AdsHelper::ShowNativeAdOver(kNativeAdId, adArea.Get());
    else
        AdsHelper::RequestNativeAd(kNativeAdId);
}

void CashProfitLimitDialogBase::OnClose(bool back) {
    Usager::Record(CloseEvent(), {KeyValuePairExt::Paired("level", LevelText()),
                                  KeyValuePairExt::Paired("type", back ? "sys" : "btn")});
    HideNativeAd();
}

void CashProfitLimitDialogBase::CloseSelf() {
    UIManager::GetInstance().CloseDialog(Id());
}

// Runs on each close, whether or not OnShow put an ad up.
void CashProfitLimitDialogBase::HideNativeAd() {
    if (engine::RectTransform* area = adArea.Get()) area->Owner()->SetActive(false);
    AdsHelper::RemoveNativeAd();
}

// ---- locked ----

void CashProfitLimitLockedDialog::ShowDialog(int level) {
    ParamMap param{{"extra_level", level}};
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

void CashProfitLimitLockedDialog::ReadParams() {
    // A missing parameter gives level 0, which then appears in the tip and in the usage events.
    level = ParamGet<int>(paramData, "extra_level").value_or(0);
}

void CashProfitLimitLockedDialog::RefreshUi() {
    if (tipText)
        tipText->SetText(engine::Format::Compose(
            "建造<size=40><color=#fa471b>{0}层</color></size>建筑即可领取体验", level));
}

// ---- unlock ----

void CashProfitLimitUnlockDialog::ShowDialog(bool enableVideoAd,
                                             const std::optional<LimitLevelAward>& levelAward) {
    ParamMap param{{"extra_enable_video_ad", enableVideoAd}};
    // Without an award the key is left out. ReadParams then yields an empty optional, and OnClose
    // starts no countdown.
    if (levelAward) param["extra_level_award"] = *levelAward;
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

void CashProfitLimitUnlockDialog::Awake() {
    CashProfitLimitDialogBase::Awake();
    confirmBtnVideo = FindComponent<engine::Button>(Owner(), "Panel/ConfirmBtnVideo");
    getBtn = FindComponent<engine::Button>(Owner(), "Panel/GetBtn");
}

void CashProfitLimitUnlockDialog::InitUIComponents() {
    // This button closes without setting the double flag, so it takes the single award. The video
    // button is the way to the doubled one.
    BindClick(getBtn, this, &CashProfitLimitUnlockDialog::CloseSelf);
    BindClick(confirmBtnVideo, this, &CashProfitLimitUnlockDialog::OnVideoBtnClick);
    CashProfitLimitDialogBase::InitUIComponents();
}

void CashProfitLimitUnlockDialog::ReadParams() {
    enableVideoAd = ParamGet<bool>(paramData, "extra_enable_video_ad").value_or(false);
    levelAward = ParamGet<LimitLevelAward>(paramData, "extra_level_award");
}

std::string CashProfitLimitUnlockDialog::LevelText() const {
    return levelAward ? std::to_string(levelAward->level) : std::string();
}

void CashProfitLimitUnlockDialog::OnPreShow() {
    // Reset on each showing, so that a video watched in an earlier showing of the same instance
    // does not double this award.
    enableDoubleAward = false;
    CashProfitLimitDialogBase::OnPreShow();
}

// Without a video offer the plain confirm button is the one shown. With an offer the video button
// replaces it, and the extra button for taking the single award appears when the native-ad switch
// is off.
void CashProfitLimitUnlockDialog::RefreshUi() {
    if (confirmBtn) confirmBtn->Owner()->SetActive(!enableVideoAd);
    if (confirmBtnVideo) confirmBtnVideo->Owner()->SetActive(enableVideoAd);
    if (getBtn) getBtn->Owner()->SetActive(enableVideoAd && !ABHelper::HasCashProfitAd());
    const int minute = levelAward ? levelAward->minute : 0;
    // The figure is what closing the dialog right now would earn. For an award of 0.5 yuan the tip
    // says 0.5 while a video is offered and 1 when none is, since OnClose then doubles it
    // outright.
    const float yuan = levelAward ? levelAward->GetCashYuan() * (enableVideoAd ? 1.0f : 2.0f) : 0.0f;
    if (tipText)
        tipText->SetText(engine::Format::Compose(
            "可体验时长{0}分钟，预计收益<size= 40><color=#fa471b>{1}元</color></size>", minute, yuan));
}

void CashProfitLimitUnlockDialog::OnVideoBtnClick() {
    Usager::Record("Time_Money_Get_Pop_Double", {KeyValuePairExt::Paired("level", LevelText())});
    // The dialog may be gone by the time the ad reports back, so the callback holds a reference it
    // can test.
    engine::Ref<CashProfitLimitUnlockDialog> self(this);
    AdsHelper::ShowRewardAd(
        kRewardAdId, {}, [] { NoticeUI::ShowNotice(10019, 10020); }, {},
        [self] {
            if (!self) return;
            // The flag has to be set before closing, because OnClose reads it to decide on the
            // doubling.
            self->enableDoubleAward = true;
            self->CloseSelf();
        });
}

void CashProfitLimitUnlockDialog::OnClose(bool back) {
    if (levelAward) {
        if (!enableVideoAd) enableDoubleAward = true;
        const bool doubled = enableDoubleAward;
        bool started = false;
        // The callback writes to a local by reference, so the update must run it before returning.
        // If it is not run at all, `started` stays false and the player gets the failure message.
        CashProfitController::GetInstance().UpdateCashProfitLimitInfo(
            levelAward->level, [doubled, &started](LimitLevelAward& award) {
                award.SetDoing(true);
                award.SetNeedDoubleAward(doubled);
                // Read back from the record instead of assumed, since SetDoing may not have taken
                // effect.
                started = award.doing();
            });
        // Only a countdown that did start is announced.
        if (started) {
            UIManager::GetInstance().ShowToastBox("分红已开始，倒计时结束后即可到账哦", 2);
            if (MainUI* main = MainUI::instance.Get()) main->FlyBtnShow(BtnFly::cashLimit);
            EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_LIMIT_INFO);
        } else {
            UIManager::GetInstance().ShowToastBox("请求失败，稍后再试", 2);
        }
    }
    CashProfitLimitDialogBase::OnClose(back);
}

// ---- result ----

void CashProfitLimitResultDialog::ShowDialog(float cashYuan, bool isLast, int nextLevel, int doneLevel) {
    ParamMap param{{"extra_cash_yuan", cashYuan},
                   {"extra_is_last", isLast},
                   {"extra_next_level", nextLevel},
                   {"extra_done_level", doneLevel}};
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

void CashProfitLimitResultDialog::Awake() {
    CashProfitLimitDialogBase::Awake();
    numTipText = FindComponent<engine::Text>(Owner(), "Panel/NumTip");
}

void CashProfitLimitResultDialog::ReadParams() {
    cashYuan = ParamGet<float>(paramData, "extra_cash_yuan").value_or(0);
    isLast = ParamGet<bool>(paramData, "extra_is_last").value_or(false);
    nextLevel = ParamGet<int>(paramData, "extra_next_level").value_or(0);
    doneLevel = ParamGet<int>(paramData, "extra_done_level").value_or(0);
}

void CashProfitLimitResultDialog::RefreshUi() {
    if (numTipText)
        numTipText->SetText(
            engine::Format::Compose("本次收益<size=40><color=#fa471b>{0}元</color></size>", cashYuan));
    if (tipText) {
        // After the last level there is no higher award to promote, so the tip is hidden.
        tipText->Owner()->SetActive(!isLast);
        tipText->SetText(engine::Format::Compose("建造{0}层建筑可体验更高收益哦", nextLevel));
    }
}

// Does not call the base method but repeats its report and ad removal, so that the ad is taken
// down before the red packet effect starts. A change to the base's OnClose has to be made here
// too.
void CashProfitLimitResultDialog::OnClose(bool back) {
    HideNativeAd();
    if (EffectManager* effects = EffectManager::instance()) effects->PlayRedPacketEff();
    Usager::Record(CloseEvent(), {KeyValuePairExt::Paired("level", LevelText()),
                                  KeyValuePairExt::Paired("type", back ? "sys" : "btn")});
}

}  // namespace game
