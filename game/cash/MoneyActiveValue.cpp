/*
 * Copies the balance, active value and notices cached in CashController into the withdraw page's
 * header. It queries nothing itself: WithdrawCashPage calls the update methods when it hears that
 * cached data changed. An update whose target isn't set in the template does nothing.
 */
#include "game/cash/MoneyActiveValue.h"

#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/cash/WithdrawCashActivePage.h"
#include "game/cash/WithdrawCashNoticeInfo.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/StringUtils.h"
#include "game/platform/Usager.h"

namespace game {

void MoneyActiveValue::Describe(engine::FieldVisitor& v) {
    v("notice", notice);
    v("moneyText", moneyText);
    v("activeValue", activeValue);
    v("cashText", cashText);
    v("activeButton", activeButton);
}

void MoneyActiveValue::Awake() {
    BindClick(activeButton, this, &MoneyActiveValue::ActiveButtonClick);
}

void MoneyActiveValue::UdpateMoneyActive() {
    if (!notice) return;
    auto info = CashController::GetInstance().cashWithdrawInfoCache();
    // Without cached info an empty list is passed on, which makes SetInfo keep the present texts
    // and hold the scroll.
    notice->SetInfo(info ? info->notice : std::vector<std::string>{});
}

void MoneyActiveValue::UpdateMoneyText() {
    if (!moneyText) return;
    moneyText->SetText(engine::Format::Compose(
        "<size=56>{0}</size>元",
        StringUtils::CashMoneyToYuan(CashController::GetInstance().cashAmountCache())));
}

void MoneyActiveValue::UpdateActiveValue() {
    if (!activeValue) return;
    activeValue->SetText(engine::Format::Fixed(CashController::GetInstance().ticketNumCache(), 2));
}

void MoneyActiveValue::ActiveButtonClick() {
    WithdrawCashActivePage::ShowPage("active_button");
    // A click gives two events: ShowPage records the page showing with its source, and this one
    // counts the button.
    Usager::Record("APP/Me/withdraw_ticket_click");
}

}  // namespace game
