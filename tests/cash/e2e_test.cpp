/*
 * Plays a whole withdrawal story through the real windows: open the page, take the free option,
 * fill in the form for a paid one, then read the order list until the payout. The steps build on
 * each other, because balance, active value, option counts and orders all live in one server
 * account. After an action the test waits for its visible result, then settles so that follow-up
 * queries have refreshed the client's cache before the two sides are compared.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cash/CashWithdrawInfoDialog.h"
#include "game/cash/MoneyActiveValue.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/cash/WithdrawCashValue.h"
#include "game/cash/WithdrawValueItem.h"
#include "tests/cash/CashFixture.h"

namespace cash_test {
namespace {

using game::CashWithdrawInfoDialog;
using game::WithdrawCashPage;

class EndToEndTest : public CashTest {};

TEST_F(EndToEndTest, AWithdrawFromThePageLowersTheBalanceOnTheServer) {
    Script::SetBetaServer(true);  // the transport logs its (masked) bodies against the beta server
    // Starts with 50.00 yuan and 30 active value, exactly what the second option costs.
    Account([](Json& account, Json& c) {
        account["cash_fen"] = 5000;
        c["active_score"] = 3000;
    });
    cash().OpenDrawCach();
    Step();
    auto* page = Window<WithdrawCashPage>(WithdrawCashPage::DialogId);
    ASSERT_TRUE(page);
    // Waits for the withdraw info first, because the options and the preselected one depend on it.
    ASSERT_TRUE(RunUntil([page] { return page->cashWithdrawInfo.has_value(); }) && Settle());
    Step();

    // The free 0.3 yuan option selected itself: the button logs in with WeChat and withdraws at once.
    ASSERT_EQ(page->currentGood->goods_id, 1);
    page->withdrawButton->Press();
    ASSERT_TRUE(RunUntil([] { return Tip() != nullptr; }));
    EXPECT_EQ(Tip()->titleStr, "0.30元提现成功啦");
    EXPECT_EQ(Tip()->tipStr, "50元在向你招手，继续玩游戏很快就能提现啦！");
    ASSERT_TRUE(Settle());
    // 5000 - 30 = 4970 fen, which the page shows as 49.70 after its refresh.
    EXPECT_EQ(AccountState()["cash_fen"], 4970);
    EXPECT_EQ(cash().cashAmountCache(), 4970) << "the withdraw info was asked for again";
    EXPECT_EQ(page->moneyActiveValue->moneyText->GetText(), "<size=56>49.70</size>元");
    EXPECT_EQ(Usage("APP/Me/withdraw_cashout_submit_successPop_show").size(), 1u);
    Tip()->confirmBtn->Press();
    EXPECT_EQ(Usage("APP/Me/withdraw_cashout_submit_successPop_got").size(), 1u);
    // Gives the closed tip time to go, so that the later wait for a tip cannot be met by the old
    // one.
    Step(0.3);

    // The 1 yuan WeChat option with the form: name, ID card and phone travel inside the cipher text only.
    page->CashInfoSuccess();
    // The list is read after the rebuild above, and the option is found by its id rather than its
    // position.
    auto items = page->cashValue->GetComponent<game::WithdrawCashValue>()->ShownItems();
    game::WithdrawValueItem* one = nullptr;
    for (auto* item : items)
        if (item->good->goods_id == 2) one = item;
    ASSERT_TRUE(one);
    one->ItemDidSelect();
    page->withdrawButton->Press();
    Step();
    auto* form = Window<CashWithdrawInfoDialog>(CashWithdrawInfoDialog::DialogId);
    // The form has to exist and be showing before its fields are filled.
    ASSERT_TRUE(form && form->windowShowing);
    form->nameInput->SetText("王小明");
    form->idCardInput->SetText("11010519491231002X");
    form->iphoneInput->SetText("13800138000");
    form->OnConfirmBtnClick();
    ASSERT_TRUE(RunUntil([] { return Tip() != nullptr; }));
    EXPECT_EQ(Tip()->titleStr, "1.00元提现成功啦");
    ASSERT_TRUE(Settle());
    Json account = AccountState();
    // 4970 - 100 = 4870 fen; the option also takes 3000 points, which leaves an active value of 0.
    EXPECT_EQ(account["cash_fen"], 4870);
    EXPECT_EQ(account["cash"]["active_score"], 0) << "the 30 active value the option cost";
    EXPECT_FLOAT_EQ(cash().ticketNumCache(), 0.0f);
    auto request = server().LastRequest(sim::server::kDealWithdrawPath);
    ASSERT_TRUE(request);
    for (const char* secret : {"王小明", "11010519491231002X", "13800138000"}) {
        EXPECT_EQ(request->body.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(harness->Logs().Contains(secret)) << secret;
        // Guards the check before it: a log without any request would not contain the personal
        // data either, and would prove nothing.
        EXPECT_TRUE(harness->Logs().Contains("withdraw/deal")) << "the transport did log the request";
        EXPECT_EQ(account.dump().find(secret), std::string::npos) << "the server keeps it masked: " << secret;
    }
    Tip()->confirmBtn->Press();
    Step(0.3);
    EXPECT_FALSE(Showing(CashWithdrawInfoDialog::DialogId)) << "the success tip closes the form";
    EXPECT_TRUE(Showing("Cash/CashWithdrawRecordDialog")) << "and opens the withdraw records";
    ASSERT_TRUE(Settle()) << "the records' own query is answered";

    // Both orders are listed, newest first; the option's counts moved on.
    std::optional<std::vector<game::CashOrder>> orders;
    // The callback writes to a local, so the test must wait for the answer before that local goes
    // out of scope.
    cash().QueryOrderList([&](bool ok, std::optional<std::vector<game::CashOrder>> list) {
        EXPECT_TRUE(ok);
        orders = std::move(list);
    });
    ASSERT_TRUE(RunUntil([&] { return orders.has_value(); }));
    ASSERT_EQ(orders->size(), 2u);
    EXPECT_EQ((*orders)[0].amount, 100);
    EXPECT_EQ((*orders)[0].bank, "yun_wechat");
    EXPECT_EQ((*orders)[0].name, "王**");
    EXPECT_EQ((*orders)[0].status, 0);
    EXPECT_EQ((*orders)[1].amount, 30);
    auto info = cash().cashWithdrawInfoCache();
    ASSERT_TRUE(info);
    // The two options are counted differently: the free one by its total number of withdrawals,
    // the other by those of the current day.
    EXPECT_EQ(info->goods[0].current_withdraw_num, 1);
    EXPECT_EQ(info->goods[1].current_day_withdraw_num, 1);

    // The free option is used up: a rebuild leaves it out; a second try of the same is refused.
    page->CashInfoSuccess();
    auto ids = page->cashValue->GetComponent<game::WithdrawCashValue>()->ShownItems();
    EXPECT_EQ(ids.size(), 3u);
    ClearToast();
    // Calls the controller with the used-up option directly, since the page no longer offers it.
    // The server refuses and the balance stays at 4870.
    cash().ProcessDealCashWithdrawGood(info->goods[0], std::nullopt);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LastToast(), "该档位已提现");
    EXPECT_EQ(AccountState()["cash_fen"], 4870);

    // A minute later the orders are paid out.
    engine::Clock::Advance(61 * 1000);
    // Without this reset the wait below would be satisfied at once by the earlier list.
    orders.reset();
    cash().QueryOrderList(
        [&](bool, std::optional<std::vector<game::CashOrder>> list) { orders = std::move(list); });
    ASSERT_TRUE(RunUntil([&] { return orders.has_value(); }));
    // The newest order has moved from status 0 to 7, the paid-out state.
    EXPECT_EQ((*orders)[0].status, 7);
}

}  // namespace
}  // namespace cash_test
