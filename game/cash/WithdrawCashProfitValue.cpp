/*
 * Writes today's dividend into the profit-cat line and leads from there to the profit-cat page.
 * Start wires the button, while the text changes when UpdateCashValue is called, so a caller has
 * to call it again after the cached detail changes.
 */
#include "game/cash/WithdrawCashProfitValue.h"

#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashProfitController.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/features/GuideManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/StringUtils.h"
#include "game/platform/Usager.h"

namespace game {

void WithdrawCashProfitValue::Describe(engine::FieldVisitor& v) {
    v("cashProfitText", cashProfitText);
    v("cshProfitButton", cshProfitButton);
}

void WithdrawCashProfitValue::Start() {
    BindClick(cshProfitButton, this, &WithdrawCashProfitValue::OnCashProfitButtonClick);
}

void WithdrawCashProfitValue::UpdateCashValue() {
    if (!cashProfitText) return;
    auto detail = CashProfitController::GetInstance().cashProfitDetailCache();
    // With no cached detail the line is still written, with the amount for 0, so an older figure
    // does not stay on screen.
    int amount = detail ? detail->award_today_amount : 0;
    cashProfitText->SetText(
        engine::Format::Compose("今日人均分红{0}元", StringUtils::CashMoneyToYuan(amount)));
}

void WithdrawCashProfitValue::OnCashProfitButtonClick() {
    Usager::Record("APP/Me/withdraw_Moneybuild_Click");
    WithdrawCashPage::CloseWithdrawCashPage();
    if (!GuideManager::InGuide()) CashProfitController::GetInstance().ShowCashProfitMainPage("cash");
}

}  // namespace game
