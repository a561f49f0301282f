#include "game/cash/CashWithdrawInfoDialog.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/cash/CashController.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/FindComponent.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

std::string Typed(const engine::Ref<engine::InputField>& input) {
    return input ? input->GetText() : std::string();
}

bool ElevenDigits(const std::string& text) {
    return text.size() == 11 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void CashWithdrawInfoDialog::ShowDialog(const CashWithdrawGood& good) {
    UIManager::GetInstance().ShowDialog(DialogId, good, true);
}

void CashWithdrawInfoDialog::Awake() {
    engine::SceneObject* root = Owner();
    backBtn = FindComponent<engine::Button>(root, "Panel/Top/BackBtn");
    confirmBtn = FindComponent<engine::Button>(root, "Panel/ConfirmBtn");
    nameInput = FindComponent<engine::InputField>(root, "Panel/NameInput/InputField");
    idCardInput = FindComponent<engine::InputField>(root, "Panel/IDCardInput/InputField");
    iphoneInput = FindComponent<engine::InputField>(root, "Panel/IphoneInput/InputField");
    alipayInput = FindComponent<engine::InputField>(root, "Panel/AlipayInput/InputField");
    alipayRow_ = root->FindChild("Panel/AlipayInput");
}

void CashWithdrawInfoDialog::InitUIComponents() {
    engine::Ref<CashWithdrawInfoDialog> self(this);
    BindClick(backBtn, [] { UIManager::GetInstance().CloseDialog(DialogId); });
    if (confirmBtn) {
        OnAntiShakeClickListener::AddAntiShakeListener(
            confirmBtn->onClick,
            [self] {
                if (self) self->OnConfirmBtnClick();
            },
            1000);
    }
}

bool CashWithdrawInfoDialog::NeedsAlipayAccount() const {
    return cashWithdrawGood && CashWithdrawGood::IsAlipayBank(cashWithdrawGood->bank);
}

void CashWithdrawInfoDialog::OnPreShow() {
    const CashWithdrawGood* good = std::any_cast<CashWithdrawGood>(&paramData);
    cashWithdrawGood = good ? std::optional<CashWithdrawGood>(*good) : std::nullopt;
    for (const auto* input : {&nameInput, &idCardInput, &iphoneInput, &alipayInput})
        if (*input) (*input)->SetText("");
    if (alipayRow_) alipayRow_->SetActive(NeedsAlipayAccount());
}

void CashWithdrawInfoDialog::OnShow() {
    Usager::Record("APP/Me/withdraw_cashout_pageView");
}

void CashWithdrawInfoDialog::OnClose(bool back) {
    Usager::Record("APP/Me/withdraw_cashout_back",
                   {KeyValuePairExt::Paired("source", back ? "returnKey" : "back")});
}

void CashWithdrawInfoDialog::Refuse(const std::string& toast, const std::string& reason) {
    UIManager::GetInstance().ShowToastBox(toast, 2);
    int amount = cashWithdrawGood ? cashWithdrawGood->amount : 0;
    Usager::Record(
        "APP/Me/withdraw_cashout_submit_failure",
        {KeyValuePairExt::Paired("item", std::to_string(amount)), KeyValuePairExt::Paired("text", reason)});
}

void CashWithdrawInfoDialog::OnConfirmBtnClick() {
    std::string name = Typed(nameInput);
    std::string idCard = Typed(idCardInput);
    std::string phone = Typed(iphoneInput);
    std::string alipay = Typed(alipayInput);
    if (name.empty() || engine::Utf8::Length(name) > 5) {
        Refuse("姓名格式不正确，请确认", "nameError");
        return;
    }
    if (idCard.empty() || engine::Utf8::Length(idCard) != 18) {
        Refuse("身份证号格式不正确，请确认", "IDError");
        return;
    }
    if (phone.empty() || !ElevenDigits(phone) || phone[0] != '1') {
        Refuse("手机号格式不正确，请确认", "phoneError");
        return;
    }
    // The WeChat payouts go to the open id: the Alipay account is asked for Alipay payouts only.
    if (NeedsAlipayAccount() && alipay.empty()) {
        Refuse("支付宝账号格式不正确，请确认", "alipayError");
        return;
    }
    CashUserInfo userInfo;
    userInfo.phone = phone;
    userInfo.name = name;
    userInfo.id_card = idCard;
    if (NeedsAlipayAccount()) userInfo.userZfbNum = alipay;
    CashController::GetInstance().DealCashWithdrawGood(cashWithdrawGood, userInfo);
}

}  // namespace game
