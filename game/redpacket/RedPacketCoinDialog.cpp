/*
 * Lets the player claim a sign-in day on the server and credits the day's coins locally once the
 * claim ends well. OnShow reads the parameters and picks the buttons; each claiming button goes
 * through ProcessOpenRedPacket, with a rewarded ad first where needed, to
 * ProcessGotRedPacketRequest and then OnProcessGotRedPacketResult. The result is kept in fields
 * that OnClose reads to decide whether to announce it, so they must be set before the dialog
 * closes.
 */
#include "game/redpacket/RedPacketCoinDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SelfCall.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/GotRedPacketSuccessEventArgs.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;
const std::string kClaimFailed = "领取失败，请重试";

// Used by both ends of a claim, with the dialog alive or gone, so it depends on no dialog state.
void CreditCoins(const BigInteger& reward) {
    BuildGameLogic::Instance().currency.AddClaimedCoins(reward);
}

}  // namespace

void RedPacketCoinDialog::Awake() {
    engine::SceneObject* root = Owner();
    confirmBtn = FindWidget<engine::Button>(root, "Panel/ConfirmBtn");
    confirmNoVideoBtn = FindWidget<engine::Button>(root, "Panel/ConfirmNoVideoBtn");
    cancelBtn = FindWidget<engine::Button>(root, "Panel/CancelBtn");
    closeBtn = FindWidget<engine::Button>(root, "Panel/CloseBtn");
    moneyText = FindWidget<engine::Text>(root, "Panel/Info/Money/Tip");
}

void RedPacketCoinDialog::InitUIComponents() {
    BindClick(closeBtn, this, &RedPacketCoinDialog::OnCloseBtnClick);
    // The three claiming buttons share a 1000 ms anti-shake interval; the close button is bound
    // without one. A button that wasn't found is skipped.
    if (confirmBtn)
        OnAntiShakeClickListener::AddAntiShakeListener(
            confirmBtn->onClick, SelfCall(this, &RedPacketCoinDialog::OnConfirmBtnClick), kAntiShakeMs);
    if (confirmNoVideoBtn)
        OnAntiShakeClickListener::AddAntiShakeListener(
            confirmNoVideoBtn->onClick, SelfCall(this, &RedPacketCoinDialog::OnConfirmBtnNoVideoClick),
            kAntiShakeMs);
    if (cancelBtn)
        OnAntiShakeClickListener::AddAntiShakeListener(
            cancelBtn->onClick, SelfCall(this, &RedPacketCoinDialog::OnCancelBtnClick), kAntiShakeMs);
}

void RedPacketCoinDialog::DestroyUIComponents() {
    for (auto* button : {confirmBtn.Get(), confirmNoVideoBtn.Get(), cancelBtn.Get(), closeBtn.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void RedPacketCoinDialog::ReadParams() {
    // Without a parameter map the fields keep their present values and the text isn't updated.
    const ParamMap* map = AsParamMap(paramData);
    if (!map) return;
    type = static_cast<RedPacketController::RedPacketType>(
        ParamGet<int>(*map, RedPacketController::EXTRA_TYPE)
            .value_or(static_cast<int>(RedPacketController::RedPacketType::SignInCoin)));
    if (auto d = ParamGet<std::string>(*map, RedPacketController::EXTRA_DAY)) day = *d;
    isResign = ParamGet<bool>(*map, RedPacketController::EXTRA_IS_RESIGN).value_or(false);
    std::string amount = ParamGet<std::string>(*map, RedPacketController::EXTRA_AMOUNT).value_or("0");
    // The amount travels as a decimal string because it is a BigInteger. Unreadable text counts as
    // 0, so the dialog still opens, shows a zero amount and would credit nothing.
    if (auto parsed = BigInteger::TryParse(amount)) {
        amountConfig = *parsed;
    } else {
        engine::Log::Error("RedPacketCoinDialog: unreadable amount '" + amount + "'");
        amountConfig = BigInteger(0);
    }
    adRewardTu = ParamGet<int>(*map, RedPacketController::EXTRA_REWARD_AD_TU).value_or(kDefaultRewardAdId);
    if (moneyText) moneyText->SetText("+ " + CurrencyManager::GetSuffix(amountConfig));
}

void RedPacketCoinDialog::OnShow() {
    ReadParams();
    // A make-up day offers the ad and single choices; an ordinary day shows just the one without
    // an ad.
    SetShown(confirmBtn, isResign);
    SetShown(cancelBtn, isResign);
    SetShown(confirmNoVideoBtn, !isResign);
    // Clears the outcome of an earlier showing; otherwise closing without a claim would announce
    // the old reward again.
    IsGotRedPacketSuccess = false;
    GotRedPacketReward = BigInteger(0);
    IsProcessGotRedPacketRequest = false;
    RecordSignIn("Sign_Reward_Pop_Show");
}

void RedPacketCoinDialog::RecordSignIn(const std::string& path) const {
    // Common information or its sign-in part may be absent; both counters are then reported as 0.
    auto info = RedPacketController::GetInstance().commonInfo();
    int signedDays = info && info->sign_in ? info->sign_in->GetSignedDays() : 0;
    int total = info && info->sign_in ? info->sign_in->total_num : 0;
    using P = KeyValuePairExt;
    Usager::Record(path, {P::Paired("source", "coin"), P::Paired("day", signedDays),
                          P::Paired("total", total), P::Paired("add", isResign)});
}

void RedPacketCoinDialog::OnConfirmBtnClick() {
    ProcessOpenRedPacket(true, true, nullptr);
    RecordSignIn("Sign_Reward_Pop_Double");
}

void RedPacketCoinDialog::OnConfirmBtnNoVideoClick() {
    ProcessOpenRedPacket(false, true, nullptr);
    RecordSignIn("Sign_Reward_Pop_Double");
}

void RedPacketCoinDialog::OnCancelBtnClick() {
    ProcessOpenRedPacket(false, false, nullptr);
    RecordSignIn("Sign_Reward_Pop_Get");
}

void RedPacketCoinDialog::OnCloseBtnClick() {
    ProcessClose();
}

// Being offline ends the tap with a toast, before any ad or request. onSuccess runs only after a
// claim that succeeded, and may be empty.
void RedPacketCoinDialog::ProcessOpenRedPacket(bool needVideo, bool isDouble, Action onSuccess) {
    if (!GameUtils::NetworkAvailable()) {
        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
        return;
    }
    if (!needVideo) {
        ProcessGotRedPacketRequest(isDouble, onSuccess);
        return;
    }
    // The dialog may be gone by the time the ad ends, so the callback checks the reference before
    // claiming.
    engine::Ref<RedPacketCoinDialog> self(this);
    ProcessAd([self, isDouble, onSuccess](bool ok) {
        if (ok && self) self->ProcessGotRedPacketRequest(isDouble, onSuccess);
    });
}

// Despite its name, onSuccess receives either outcome: false after the notice is shown, true from
// the later callback. The claim starts only on true.
void RedPacketCoinDialog::ProcessAd(std::function<void(bool)> onSuccess) {
    AdsHelper::ShowRewardAd(
        adRewardTu, {},
        [onSuccess] {
            NoticeUI::ShowNotice(10019, 10020, nullptr, nullptr);
            if (onSuccess) onSuccess(false);
        },
        {},
        [onSuccess] {
            if (onSuccess) onSuccess(true);
        },
        {});
}

void RedPacketCoinDialog::ProcessGotRedPacketRequest(bool isDouble, Action onSuccess) {
    // Blocks a second claim from this dialog while one is pending, including one arriving through
    // the ad callback, which the buttons' anti-shake doesn't cover.
    if (IsProcessGotRedPacketRequest) return;
    IsProcessGotRedPacketRequest = true;
    UIManager::GetInstance().ShowLoading(true);
    engine::Ref<RedPacketCoinDialog> self(this);
    // Worked out before sending and captured by value, so the payout still works without the
    // dialog. With an amount of 500, a doubled claim credits 1000 and a single one 500. The
    // server's record is ignored: the coins come from this figure.
    BigInteger reward = amountConfig * BigInteger(isDouble ? 2 : 1);
    bool sent = RedPacketApi::GotRedPacketSignIn(
        day, isDouble, [self, reward, onSuccess](bool success, std::optional<GotRedPacketSignInResp>) {
            if (self) {
                self->OnProcessGotRedPacketResult(success, reward, onSuccess);
            } else if (success) {
                // The dialog went with its scene: the day is signed, so its coins are still paid.
                UIManager::GetInstance().ShowLoading(false);
                CreditCoins(reward);
            }
        });
    // The API never calls the callback when it returns false, so the busy state set above has to
    // be undone here. On true the callback may already have run inside the call, so nothing is
    // touched.
    if (!sent) {
        // A sign-in claim is still in flight: this tap claimed nothing.
        IsProcessGotRedPacketRequest = false;
        UIManager::GetInstance().ShowLoading(false);
    }
}

void RedPacketCoinDialog::OnProcessGotRedPacketResult(bool success, const BigInteger& reward,
                                                      const Action& onSuccess) {
    // Both fields are stored before ProcessClose because OnClose takes the event's reward and the
    // decision to send it from them.
    GotRedPacketReward = reward;
    IsGotRedPacketSuccess = success;
    UIManager::GetInstance().ShowLoading(false);
    if (success) {
        CreditCoins(reward);
        // The lambda captures nothing of the dialog, which is being closed by then, and looks up
        // the effect manager only when it fires.
        DelayUtils::StartDelaySafely(
            [] {
                if (EffectManager* effects = EffectManager::instance()) effects->PlayCoinEff();
            },
            0.3f);
        BuildGameLogic::Instance().ShowCointToast(reward);
        ProcessClose();
        if (onSuccess) onSuccess();
    } else {
        // After a failure the dialog stays open, and clearing the flag below lets the player tap
        // again.
        UIManager::GetInstance().ShowToastBox(kClaimFailed, 2);
    }
    IsProcessGotRedPacketRequest = false;
}

void RedPacketCoinDialog::ProcessClose() {
    UIManager::GetInstance().CloseDialog(DialogPath);
}

void RedPacketCoinDialog::OnClose(bool back) {
    UIWindow::OnClose(back);
    // Takes the loading mask down even when the dialog is closed with a claim still pending.
    UIManager::GetInstance().ShowLoading(false);
    // A close without a successful claim sends neither the event nor the closing record.
    if (!IsGotRedPacketSuccess) return;
    GotRedPacketSuccessEventArgs args;
    args.type = type;
    args.reward = GotRedPacketReward;
    // The arguments live on this stack frame, so a listener must copy what it needs and not keep
    // the pointer.
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_GOT_RED_PACKET_SUCCESS,
                                           static_cast<UIWindow*>(this), &args);
    using P = KeyValuePairExt;
    Usager::Record(
        "Sign_Reward_Pop_Close",
        {P::Paired("source", "coin"), P::Paired("type", back ? "sys" : "btn"), P::Paired("add", isResign)});
}

}  // namespace game
