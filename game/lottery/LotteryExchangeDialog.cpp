/*
 * Collects the winner's details, checks them, shows them again on a second panel and sends the
 * redeem request. The input fields hold the only copy of the details: the checks, the confirmation
 * panel and the request each read them afresh. redeeming_ is raised before the request and lowered
 * in OnRedeemAnswer, which the success and failure answers both reach. Success closes the dialog,
 * while a failure leaves the fields filled for another try.
 */
#include "game/lottery/LotteryExchangeDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SelfCall.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryApi.h"
#include "game/net/ApiException.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

// A missing field reads as empty text, so OnConfirmBtnClick stops with that field's "empty" toast
// instead of dereferencing null.
std::string TextOf(const engine::Ref<engine::InputField>& input) {
    return input ? input->GetText() : std::string();
}

// Clears the field without raising its change callbacks, as this is a reset and not typing.
void Empty(const engine::Ref<engine::InputField>& input) {
    if (input) input->SetTextWithoutNotify("");
}

void SetLine(const engine::Ref<engine::Text>& text, std::string_view format, const std::string& value) {
    if (text) text->SetText(engine::Format::Compose(format, value));
}

void Toast(const std::string& text) {
    UIManager::GetInstance().ShowToastBox(text, 2);
}

}  // namespace

// The length is counted in bytes, and a sign, space or dash fails the digit test. Eleven
// full-width digits fail too, because in UTF-8 each takes three bytes, giving 33.
bool LotteryExchangeDialog::IsPhoneNumber(const std::string& strInput) {
    if (strInput.size() != 11) return false;
    for (char c : strInput)
        if (c < '0' || c > '9') return false;
    return true;
}

// Finds the widgets by their path in the template; renaming a node there leaves its reference
// null. InitUIComponents binds clicks to these references, so they have to be filled first.
void LotteryExchangeDialog::Awake() {
    engine::SceneObject* root = Owner();
    backBtn = FindWidget<engine::Button>(root, "Panel/Top/BackBtn");
    confirmBtn = FindWidget<engine::Button>(root, "Panel/ConfirmBtn");
    nameInput = FindWidget<engine::InputField>(root, "Panel/NameInput/InputField");
    idCardInput = FindWidget<engine::InputField>(root, "Panel/IDCardInput/InputField");
    iphoneInput = FindWidget<engine::InputField>(root, "Panel/IphoneInput/InputField");
    addressInput = FindWidget<engine::InputField>(root, "Panel/AddressInput/InputField");
    checkPanel = engine::Ref<engine::SceneObject>(root->FindChild("CheckPanel"));
    nameText = FindWidget<engine::Text>(root, "CheckPanel/Name");
    idCardText = FindWidget<engine::Text>(root, "CheckPanel/IDCard");
    iphoneText = FindWidget<engine::Text>(root, "CheckPanel/Iphone");
    addressText = FindWidget<engine::Text>(root, "CheckPanel/Address");
    checkConfirmBtn = FindWidget<engine::Button>(root, "CheckPanel/ConfirmBtn");
    checkChangeBtn = FindWidget<engine::Button>(root, "CheckPanel/ChangeBtn");
}

void LotteryExchangeDialog::InitUIComponents() {
    BindClick(backBtn, this, &LotteryExchangeDialog::OnBackBtnClick);
    BindClick(confirmBtn, this, &LotteryExchangeDialog::OnConfirmBtnClick);
    // Only this button sends a request, so its taps are also filtered by time, 1000 ms, on top of
    // the redeeming_ check in the handler.
    if (checkConfirmBtn)
        OnAntiShakeClickListener::AddAntiShakeListener(
            checkConfirmBtn->onClick, SelfCall(this, &LotteryExchangeDialog::OnCheckConfirmBtnClick),
            kAntiShakeMs);
    BindClick(checkChangeBtn, this, &LotteryExchangeDialog::OnCheckChangeBtnClick);
}

// Clears what the last showing left behind. redeeming_ is deliberately not reset: a request sent
// before the dialog was closed may still be waiting for its answer, and that answer lowers the
// flag.
void LotteryExchangeDialog::OnPreShow() {
    source = ParamGet<std::string>(paramData, "source").value_or("");
    award_type = ParamGet<std::string>(paramData, "award_type").value_or("");
    for (const auto* input : {&nameInput, &idCardInput, &iphoneInput, &addressInput}) Empty(*input);
    HideCheckPanel();
}

void LotteryExchangeDialog::OnShow() {
    Usager::Record("reward_exchange_page_show",
                   {KeyValuePairExt::Paired("source", source), KeyValuePairExt::Paired("type", award_type)});
}

// Stops at the first problem, so one tap gives at most one toast. All four fields are tested for
// emptiness before the phone format, so an empty phone number is reported as empty and not as a
// mismatch.
void LotteryExchangeDialog::OnConfirmBtnClick() {
    const std::string name = TextOf(nameInput);
    const std::string idCard = TextOf(idCardInput);
    const std::string phone = TextOf(iphoneInput);
    const std::string address = TextOf(addressInput);
    if (name.empty()) return Toast("姓名为空");
    if (idCard.empty()) return Toast("身份证为空");
    if (phone.empty()) return Toast("手机号码为空");
    if (address.empty()) return Toast("地址为空");
    if (!IsPhoneNumber(phone)) return Toast("手机号码不匹配");
    ShowCheckPanel();
}

// The lines are filled before the panel appears, so it never shows the details of an earlier
// attempt.
void LotteryExchangeDialog::ShowCheckPanel() {
    SetLine(nameText, "姓名：{0}", TextOf(nameInput));
    SetLine(idCardText, "身份证号：{0}", TextOf(idCardInput));
    SetLine(iphoneText, "手机号：{0}", TextOf(iphoneInput));
    SetLine(addressText, "地址：{0}", TextOf(addressInput));
    if (checkPanel) checkPanel->SetActive(true);
}

void LotteryExchangeDialog::HideCheckPanel() {
    if (checkPanel) checkPanel->SetActive(false);
}

void LotteryExchangeDialog::OnCheckChangeBtnClick() {
    HideCheckPanel();
}

void LotteryExchangeDialog::OnCheckConfirmBtnClick() {
    // A physical prize is claimed once: no second request while one is out.
    if (redeeming_ || LotteryApi::IsLotteryRedeem) {
        engine::Log::Info("LotteryExchangeDialog: a redeem is in flight, the tap is ignored");
        return;
    }
    // Set before the request is made. If the answer came during the call itself, setting it
    // afterwards would leave the dialog locked.
    redeeming_ = true;
    if (checkConfirmBtn) checkConfirmBtn->SetInteractable(false);
    // The answer can come after the dialog is gone, so the callback holds a Ref and tests it
    // before use. With no dialog left there is no toast, no usage record and no close.
    engine::Ref<LotteryExchangeDialog> self(this);
    LotteryApi::LotteryRedeem(award_type, TextOf(iphoneInput), TextOf(nameInput), TextOf(addressInput),
                              TextOf(idCardInput), [self](bool ok, const Rx::Error& error) {
                                  if (!self) return;
                                  if (ok) return self->OnRedeemAnswer(true, 200, "success");
                                  // The form stays open for another try; the player hears why.
                                  UIManager::GetInstance().ShowToastBox(LotteryApi::FailureText(error), 2);
                                  // A server refusal is recorded with its own code and message;
                                  // any other error has no such code and is recorded as 0 with the
                                  // error's text.
                                  if (const auto* api = error.As<ApiException>())
                                      return self->OnRedeemAnswer(false, api->errorCode, api->msg);
                                  self->OnRedeemAnswer(false, 0, error.Message());
                              });
}

// Unlocks the form on both outcomes before anything else, so a failed redeem can be sent again
// from the panel still on screen.
void LotteryExchangeDialog::OnRedeemAnswer(bool ok, int code, const std::string& outcome) {
    redeeming_ = false;
    if (checkConfirmBtn) checkConfirmBtn->SetInteractable(true);
    Usager::Record("reward_exchange_result",
                   {KeyValuePairExt::Paired("source", source), KeyValuePairExt::Paired("type", award_type),
                    KeyValuePairExt::Paired("code", code), KeyValuePairExt::Paired("msg", outcome)});
    if (ok) UIManager::GetInstance().CloseDialog(DialogId);
}

// Does not cancel a request already sent; its answer still reaches OnRedeemAnswer while the dialog
// object exists.
void LotteryExchangeDialog::OnBackBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

void LotteryExchangeDialog::OnClose(bool /*back*/) {
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_LOTTERY_DIALOG_DISMISS);
}

}  // namespace game
