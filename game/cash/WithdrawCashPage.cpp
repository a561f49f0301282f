/*
 * Runs the withdraw page: header, payment channel, two option lists and the withdraw button.
 * OnShow listens for events and asks for the withdraw info; the info event leads to
 * CashInfoSuccess, which reveals the page, picks a channel and fills the lists. Both lists report
 * a tap to SelectGood, which keeps one shared selection in currentGood, and the withdraw button
 * passes that on. Smaller events refresh just their own part, and UpdateCashValue brings the
 * selection back in line whenever the lists are refilled.
 */
#include "game/cash/WithdrawCashPage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/cash/CashController.h"
#include "game/cash/CashWidthdrawButtonHelper.h"
#include "game/cash/MoneyActiveValue.h"
#include "game/cash/WithdrawCashProfitValue.h"
#include "game/cash/WithdrawCashType.h"
#include "game/cash/WithdrawCashValue.h"
#include "game/cash/WithdrawSignCashValue.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketApi.h"

namespace game {

void WithdrawCashPage::ShowWithdrawCashPage() {
    UIManager::GetInstance().ShowDialog(DialogId, {}, true);
}

void WithdrawCashPage::CloseWithdrawCashPage() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

void WithdrawCashPage::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("moneyActive", moneyActive);
    v("cashType", cashType);
    v("cashValue", cashValue);
    v("signCashValue", signCashValue);
    v("cashProfitValue", cashProfitValue);
    v("scrollContent", scrollContent);
    v("bottomBar", bottomBar);
    v("backButton", backButton);
    v("withdrawButton", withdrawButton);
    v("ruleButton", ruleButton);
}

void WithdrawCashPage::Awake() {
    moneyActiveValue = ComponentOn<MoneyActiveValue>(moneyActive);
}

void WithdrawCashPage::InitUIComponents() {
    // Content and bottom bar stay hidden until CashInfoSuccess runs, so the player doesn't see
    // unfilled lists before the first answer.
    if (scrollContent) scrollContent->SetActive(false);
    if (bottomBar) bottomBar->SetActive(false);
    if (cashProfitValue) cashProfitValue->SetActive(ABHelper::HasCashPageCashProfit());
    BindClick(backButton, this, &WithdrawCashPage::BackButtonClick);
    BindClick(withdrawButton, this, &WithdrawCashPage::WithdrawCashButtonClick);
    BindClick(ruleButton, this, &WithdrawCashPage::CashDetailRuleClick);
}

void WithdrawCashPage::OnShow() {
    // The listeners are added before the queries below, so an event sent while a query call is
    // still running isn't missed. They are registered under `this`, the owner OnClose removes them
    // by.
    EventManager& events = EventManager::Instance();
    events.AddEventListener(
        BuildGameDefine::EVEENT_REFRESH_CASH_WITHDRAW_INFO, [this] { CashInfoSuccess(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVEENT_REFRESH_CASH_AMOUNT, [this] { OnRefreshCashAmount(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_REFRESH_CASH_TICKET_NUM, [this] { OnRefreshCashTicketNum(); }, this);
    // Sent by WithdrawCashActivePage when it closes; the literal must equal its
    // EVENT_CASH_ACTIVE_CHANGE.
    events.AddEventListener(
        "Event:CashActiveChange", [this] { VideoActiveChange(); }, this);
    events.AddEventListener(
        "Event:CashProfitRefreshInfo", [this] { OnRefreshCashProfitInfo(); }, this);
    CashController& cash = CashController::GetInstance();
    cash.QueryCashWithdrawInfo();
    RedPacketApi::QueryCommonInfo();
    // Doesn't wait for the query's answer, so myCash is whatever balance the cache holds at this
    // moment.
    Usager::Record("APP/Me/withdraw_pageView",
                   {KeyValuePairExt::Paired("source", "center_page"),
                    KeyValuePairExt::Paired("myCash", std::to_string(cash.cashAmountCache()))});
}

void WithdrawCashPage::OnClose(bool back) {
    Usager::Record("APP/Me/withdraw_back", {KeyValuePairExt::Paired("source", back ? "returnKey" : "back")});
    // Removed before the query that follows, so its answer updates the cache without refilling a
    // page that is closing.
    EventManager::Instance().RemoveEventListeners(this);
    CashController::GetInstance().QueryCashWithdrawInfo();
    EventManager::Instance().DispatchEvent(CashController::EVENT_CASH_PAGE_BACK, nullptr, nullptr);
}

void WithdrawCashPage::BackButtonClick() {
    CloseWithdrawCashPage();
}

void WithdrawCashPage::WithdrawCashButtonClick() {
    // The selection may be empty here, since nothing is chosen until a list reports it and
    // UpdateCashValue can drop it.
    CashWidthdrawButtonHelper::OnClick(currentGood);
}

void WithdrawCashPage::CashDetailRuleClick() {
    Lottery::GetInstance().gotoRuleActivity("building_withdraw_intro", "cash_page");
}

void WithdrawCashPage::CashInfoSuccess() {
    // The page is revealed before the cache is checked, so it appears even when there is no info
    // to fill it with.
    if (scrollContent) scrollContent->SetActive(true);
    if (bottomBar) bottomBar->SetActive(true);
    cashWithdrawInfo = CashController::GetInstance().cashWithdrawInfoCache();
    if (!cashWithdrawInfo) return;
    cashWithdrawInfo->ProcessGoods();
    if (moneyActiveValue) {
        moneyActiveValue->UdpateMoneyActive();
        moneyActiveValue->UpdateMoneyText();
        moneyActiveValue->UpdateActiveValue();
    }
    bool ali = !cashWithdrawInfo->GetAlipayGoods().empty();
    bool wechat = !cashWithdrawInfo->GetWeChatGoods().empty();
    if (auto* type = ComponentOn<WithdrawCashType>(cashType)) {
        engine::Ref<WithdrawCashPage> self(this);
        // The callback may outlive the page, hence the Ref. It changes the channel and refills the
        // lists from the info already held, without a new query.
        type->UpdatePayType(ali, wechat, [self](PayType payType) {
            if (!self) return;
            self->currentType = payType;
            self->UpdateCashValue();
        });
    }
    // WeChat is the default whenever it has options; Alipay is taken otherwise, even if it has
    // none either. Being set after UpdatePayType, this also overrides a channel reported during
    // that call, and each new info answer returns to the default.
    currentType = wechat ? PayType::wechat : PayType::ali;
    UpdateCashValue();
    UpdateCashProfitValue();
}

void WithdrawCashPage::SelectGood(const CashWithdrawGood& good, bool fromSignList) {
    // The two lists share one selection, so a choice in one clears the mark in the other. Without
    // the reset, two options would look chosen while the button acts on the latest.
    currentGood = good;
    if (fromSignList) {
        if (auto* list = ComponentOn<WithdrawCashValue>(cashValue)) list->ResetSelectItem();
    } else {
        if (auto* list = ComponentOn<WithdrawSignCashValue>(signCashValue)) list->ResetSelectItem();
    }
}

void WithdrawCashPage::UpdateCashValue() {
    // The channel callback and the active-value event can also lead here, so missing info has to
    // be tolerated.
    if (!cashWithdrawInfo) return;
    bool wechat = currentType == PayType::wechat;
    const auto& goods = wechat ? cashWithdrawInfo->GetWeChatGoods() : cashWithdrawInfo->GetAlipayGoods();
    const auto& signGoods =
        wechat ? cashWithdrawInfo->GetSignInWeChatGoods() : cashWithdrawInfo->GetSignInAlipayGoods();
    // The lists keep callbacks that tell SelectGood which of them was tapped; the false and true
    // below must match their list, or the wrong one loses its mark.
    engine::Ref<WithdrawCashPage> self(this);
    if (auto* list = ComponentOn<WithdrawCashValue>(cashValue)) {
        list->UpdateCashCalue(goods, [self](const CashWithdrawGood& good) {
            if (self) self->SelectGood(good, false);
        });
    }
    if (auto* list = ComponentOn<WithdrawSignCashValue>(signCashValue)) {
        list->UpdateCashCalue(signGoods, [self](const CashWithdrawGood& good) {
            if (self) self->SelectGood(good, true);
        });
    }
    // A selection that these lists no longer show (another channel, or an option gone) is dropped, so the
    // withdraw button never acts on an option the player cannot see; a shown one takes the fresh counts.
    if (currentGood) {
        // Points into goods or signGoods and is copied into currentGood below. The first match
        // wins, with the regular list searched before the sign-in list.
        const CashWithdrawGood* shown = nullptr;
        for (const auto* list : {&goods, &signGoods})
            for (const auto& g : *list)
                if (!shown && g.SameOption(*currentGood)) shown = &g;
        if (shown) {
            currentGood = *shown;
        } else {
            currentGood.reset();
        }
    }
}

void WithdrawCashPage::UpdateCashProfitValue() {
    // The same switch decides in InitUIComponents whether the line is visible, so a hidden line
    // isn't updated.
    if (!ABHelper::HasCashPageCashProfit()) return;
    if (auto* line = ComponentOn<WithdrawCashProfitValue>(cashProfitValue)) line->UpdateCashValue();
}

void WithdrawCashPage::OnRefreshCashAmount() {
    // Just the balance text changes here; the lists and the selection wait for the next info
    // answer.
    if (moneyActiveValue) moneyActiveValue->UpdateMoneyText();
}

void WithdrawCashPage::OnRefreshCashTicketNum() {
    if (moneyActiveValue) moneyActiveValue->UpdateActiveValue();
}

void WithdrawCashPage::VideoActiveChange() {
    // Refills from the info already held, so the options are shown again without a request to the
    // server.
    UpdateCashValue();
}

void WithdrawCashPage::OnRefreshCashProfitInfo() {
    UpdateCashProfitValue();
}

}  // namespace game
