/*
 * Follows a withdrawal from the tapped option to the server's answer: login and openid exchange,
 * the identity form, the encrypted request, and the toast or tip at the end. Answers are scripted
 * for the next request on a path, and the tests then compare the requests counted, the decrypted
 * record, the account's balance and the cached one. Much of the state outlives a single call, such
 * as the stored daily lock, the time-out, the network state and the clock. The order of scripting,
 * clearing and acting therefore matters.
 */
#include "engine/core/Clock.h"
#include "engine/core/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/cash/CashWidthdrawButtonHelper.h"
#include "game/cash/CashWithdrawInfoDialog.h"
#include "game/framework/TextConst.h"
#include "sim/android/CashCipher.h"
#include "tests/cash/CashFixture.h"

namespace cash_test {
namespace {

using game::CashWithdrawInfoDialog;
using sim::server::Answer;

// The helpers look at both ends of a withdrawal, the dialogs and mask the player sees and the
// request and account on the server's side.
class WithdrawTest : public CashTest {
protected:
    // The decrypted plain record of the last withdraw request.
    Json LastPlainRequest() {
        // Gives a null value when no request was sent or its text cannot be opened. The cipher key
        // has to be configured at this point, because it is used without a check.
        auto request = server().LastRequest(sim::server::kDealWithdrawPath);
        if (!request) return nullptr;
        Json body = Json::parse(request->body);
        auto key = sim::android::CashCipher::ConfiguredKey();
        auto plain = sim::android::CashCipher::Open(body.value("data", std::string()), *key);
        return plain ? Json::parse(*plain) : Json(nullptr);
    }

    CashWithdrawInfoDialog* OpenForm(const CashWithdrawGood& good) {
        CashWithdrawInfoDialog::ShowDialog(good);
        Step();
        return Window<CashWithdrawInfoDialog>(CashWithdrawInfoDialog::DialogId);
    }

    // Fills all four fields whatever the channel, so the Alipay field has its text even while it
    // is hidden.
    static void Type(CashWithdrawInfoDialog* form, const std::string& name, const std::string& id,
                     const std::string& phone, const std::string& alipay) {
        form->nameInput->SetText(name);
        form->idCardInput->SetText(id);
        form->iphoneInput->SetText(phone);
        form->alipayInput->SetText(alipay);
    }

    // The loading view may not exist yet, which counts as not loading.
    static bool Loading() { return ui().LoadingView && ui().LoadingView->ActiveSelf(); }

    // Reads the openid from the server's account. Tests compare it with the one cached by the
    // client to see that both sides agree.
    std::string OwnOpenId() { return AccountState().value("wx_openid", std::string()); }
};

const std::string kName = "王小明";
const std::string kIdCard = "11010519491231002X";
const std::string kPhone = "13800138000";

// Each refused row spoils one field and leaves the rest valid, so the toast and the reported key
// point to that check. Five characters pass as a name and six do not. The id is refused without
// its eighteenth character, and the phone number with ten digits, with a letter in it or with a
// leading 2. The last row shows that a WeChat option passes with no Alipay account.
TEST_F(WithdrawTest, TheFormChecksItsFieldsInOrderAndAsksForAnAlipayAccountOnlyForAlipay) {
    struct Case {
        const char* bank;
        std::string name, id, phone, alipay;
        const char* refusal;  // nullptr: accepted
    };
    const std::string six = "欧阳娜娜娜娜";
    const std::string five = "欧阳娜娜娜";
    const std::vector<Case> cases = {
        {"yun_alipay", "", kIdCard, kPhone, "a@b.cn", "nameError"},
        {"yun_alipay", six, kIdCard, kPhone, "a@b.cn", "nameError"},
        {"yun_alipay", five, "", kPhone, "a@b.cn", "IDError"},
        {"yun_alipay", five, "11010519491231002", kPhone, "a@b.cn", "IDError"},
        {"yun_alipay", five, kIdCard, "", "a@b.cn", "phoneError"},
        {"yun_alipay", five, kIdCard, "1380013800", "a@b.cn", "phoneError"},
        {"yun_alipay", five, kIdCard, "1380013800a", "a@b.cn", "phoneError"},
        {"yun_alipay", five, kIdCard, "23800138000", "a@b.cn", "phoneError"},
        {"yun_alipay", five, kIdCard, kPhone, "", "alipayError"},
        {"yun_alipay", five, kIdCard, kPhone, "a@b.cn", nullptr},
        {"yun_wechat", five, kIdCard, kPhone, "", nullptr},
    };
    const std::map<std::string, std::string> toasts = {{"nameError", "姓名格式不正确，请确认"},
                                                       {"IDError", "身份证号格式不正确，请确认"},
                                                       {"phoneError", "手机号格式不正确，请确认"},
                                                       {"alipayError", "支付宝账号格式不正确，请确认"}};
    CacheInfo(0, 0, "oPLAYER");
    // Counts the accepted rows. Requests are not cleared between rows, so the expected number
    // grows by one with each of them.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bank) + " " + c.name + "/" + c.id + "/" + c.phone + "/" + c.alipay);
        ClearToast();
        // Reports are dropped for each row, which lets a row expect exactly one failure. It is
        // also why one page view and one closing remain to be checked after the loop.
        PlatformRecord::Clear();
        CashWithdrawInfoDialog* form = OpenForm(Option(6, c.bank, 30, 0, "once"));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->nameInput->GetText(), "") << "every show starts empty";
        EXPECT_EQ(form->Owner()->FindChild("Panel/AlipayInput")->ActiveSelf(),
                  std::string(c.bank) == "yun_alipay");
        Type(form, c.name, c.id, c.phone, c.alipay);
        form->OnConfirmBtnClick();
        ASSERT_TRUE(Settle());
        auto failures = Usage("APP/Me/withdraw_cashout_submit_failure");
        if (c.refusal) {
            EXPECT_EQ(LastToast(), toasts.at(c.refusal));
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0].pairs, (Pairs{{"item", "30"}, {"text", c.refusal}}));
        } else {
            EXPECT_TRUE(failures.empty());
            EXPECT_EQ(Requests(sim::server::kDealWithdrawPath), ++sent);
            Json plain = LastPlainRequest();
            EXPECT_EQ(plain["name"], c.name);
            // An Alipay payout goes to the typed account, while a WeChat payout goes to the cached
            // openid even though the player typed neither.
            EXPECT_EQ(plain["bank_account"],
                      std::string(c.bank) == "yun_alipay" ? Json("a@b.cn") : Json("oPLAYER"));
        }
        EXPECT_TRUE(Showing(CashWithdrawInfoDialog::DialogId)) << "the form stays open";
        // The form does not close after an accepted request, so it is closed here to let the next
        // row open it fresh.
        ui().CloseDialog(CashWithdrawInfoDialog::DialogId);
        Step(0.3);  // the closing animation
    }
    auto shows = Usage("APP/Me/withdraw_cashout_pageView");
    auto backs = Usage("APP/Me/withdraw_cashout_back");
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0].pairs, (Pairs{{"source", "back"}}));
    EXPECT_EQ(shows.size(), 1u);
    // The back key closes it as "returnKey"; a second tap within a second is ignored.
    CashWithdrawInfoDialog* form = OpenForm(Option(6, "yun_alipay", 30, 0, "once"));
    EXPECT_TRUE(ui().HandleBackPress());
    Step(0.3);
    EXPECT_EQ(test::LastUsage("APP/Me/withdraw_cashout_back").pairs, (Pairs{{"source", "returnKey"}}));
    form = OpenForm(Option(6, "yun_alipay", 30, 0, "once"));
    PlatformRecord::Clear();
    // The fields are empty, so a press that is acted on reports one refusal. Two quick presses
    // giving a single report show that the second was ignored.
    form->confirmBtn->Press();
    form->confirmBtn->Press();
    EXPECT_EQ(Usage("APP/Me/withdraw_cashout_submit_failure").size(), 1u);
}

// The codes 3026 and 3011 store a lock with its message, and 3007 does not. An empty message falls
// back to the general failure text, also when it is repeated from storage.
TEST_F(WithdrawTest, TheTwoRefusingCodesLockTheWithdrawForTheRestOfTheDay) {
    struct Case {
        int code;
        std::string msg;
        std::string shown;
        bool locks;
    };
    CacheInfo(0, 0, "oPLAYER");
    const auto good = Option(1, "origin_wxpay", 30, 0, "once");
    for (const Case& c : std::vector<Case>{{3026, "当前设备环境存在风险", "当前设备环境存在风险", true},
                                           {3011, "", "提现失败", true},
                                           {3007, "余额不足", "余额不足", false}}) {
        SCOPED_TRACE(c.code);
        server().ClearRequests();
        // Scripted for one request only, so a second request in the same row gets the server's
        // ordinary answer.
        server().ScriptNext(sim::server::kDealWithdrawPath, Answer::Error(c.code, c.msg));
        ClearToast();
        cash().ProcessDealCashWithdrawGood(good, std::nullopt);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(LastToast(), c.shown);
        // An hour later, the same day.
        engine::Clock::Advance(3600LL * 1000);
        ClearToast();
        cash().ProcessDealCashWithdrawGood(good, std::nullopt);
        ASSERT_TRUE(Settle());
        // A locked row stays at one request because the refusal comes from storage. The unlocked
        // one reaches the server a second time.
        EXPECT_EQ(Requests(sim::server::kDealWithdrawPath), c.locks ? 1u : 2u);
        if (c.locks) {
            EXPECT_EQ(LastToast(), c.shown) << "repeated from storage without asking";
            // The next day asks the server again.
            engine::Clock::Advance(24LL * 3600 * 1000);
            cash().ProcessDealCashWithdrawGood(good, std::nullopt);
            ASSERT_TRUE(Settle());
            EXPECT_EQ(Requests(sim::server::kDealWithdrawPath), 2u);
            // The stored date must be gone after the day has changed, or the next row would start
            // locked.
            EXPECT_FALSE(engine::Settings::HasKey("KEY_DEAL_WITHDRAW_REQ_LAST_DATE"));
        }
    }

    // A success without data is a failure, and locks nothing.
    server().ClearRequests();
    server().ScriptNext(sim::server::kDealWithdrawPath, Answer::Data(nullptr));
    ClearToast();
    cash().ProcessDealCashWithdrawGood(good, std::nullopt);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LastToast(), "提现失败");
    EXPECT_FALSE(Tip());
    EXPECT_FALSE(engine::Settings::HasKey("KEY_DEAL_WITHDRAW_REQ_LAST_DATE"));

    // The server's own risk refusal locks too.
    Script::Set("cash.deviceState",
                Json{{"is_root", true}, {"is_xposed_exist", false}, {"is_emulator", false}});
    server().ClearRequests();
    cash().ProcessDealCashWithdrawGood(good, std::nullopt);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(engine::Settings::GetString("KEY_DEAL_WITHDRAW_REQ_ERROR_MSG"),
              "当前设备环境存在风险，今日暂无法提现");
    EXPECT_EQ(LastPlainRequest()["device"]["is_root"], true);
}

// The mask shows while a withdraw is in flight and a second tap sends nothing. Without a timely answer
// the withdraw asks the server once more with its request id and shows what the server did; without a
// readable answer the balance and the orders are asked for.
TEST_F(WithdrawTest, AWithdrawWithoutATimelyAnswerShowsWhatTheServerDid) {
    engine::Config::Set("net.timeoutSeconds", 2);
    // Puts the time-out back when the test function is left, including the early return of a
    // failed ASSERT.
    struct Restore {
        ~Restore() { engine::Config::Set("net.timeoutSeconds", 30); }
    } restore;
    const auto good = Option(1, "origin_wxpay", 30, 0, "once");
    struct Case {
        const char* name;
        Answer answer;
        bool paid;
        size_t withdrawals;  // requests sent
        size_t checks;       // order-list checks
    };
    // A hold of 4 seconds outlasts the time-out of 2, so the first two rows are paid while the
    // client hears nothing. Their second request must report that payment and not pay again. In
    // the last row the first request never reached the route, so the repeat makes the payment. An
    // answer without an amount is not repeated: it leads to one look at the order list.
    const Case cases[] = {
        {"paid, answered after the time-out", Answer::Normal().Hold(4), true, 2, 0},
        {"paid, the answer dropped", Answer::Normal().Drop(), true, 2, 0},
        {"a success without its amount", Answer::Data(Json::object()), false, 1, 1},
        {"dropped before the route ran: the question runs it", Answer::Close(), true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Balance and use counts are put back for each row. Otherwise the payment of one row would
        // use up the "once" option for the next.
        Account([](Json& account, Json& cash) {
            account["cash_fen"] = 5000;
            account["wx_openid"] = "oPLAYER";
            cash["withdrawals_today"] = 0;
            for (auto& g : cash["goods"]) g["current_withdraw_num"] = g["current_day_withdraw_num"] = 0;
        });
        CacheInfo(5000, 0, "oPLAYER");
        server().ClearRequests();
        ClearToast();
        server().ScriptNext(sim::server::kDealWithdrawPath, c.answer);
        cash().ProcessDealCashWithdrawGood(good, std::nullopt);
        EXPECT_TRUE(Loading());
        // If this call were let through, the request count below would be one higher than the row
        // expects.
        cash().ProcessDealCashWithdrawGood(good, std::nullopt);  // a tap through the mask
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Requests(sim::server::kDealWithdrawPath), c.withdrawals);
        EXPECT_EQ(Requests(sim::server::kWithdrawInfoPath), 1u);
        EXPECT_EQ(Requests(sim::server::kOrderListPath), c.checks);
        // One payment of 30 fen takes 5000 to 4970. A double payment would leave 4940, so the
        // exact balance shows that the repeat did not charge again.
        const int balance = c.paid ? 4970 : 5000;
        EXPECT_EQ(AccountState()["cash_fen"], balance) << "paid once at most";
        EXPECT_EQ(cash().cashAmountCache(), balance) << "the bar shows the server's balance";
        if (c.paid) {
            ASSERT_TRUE(Tip());
            EXPECT_EQ(Tip()->titleStr, "0.30元提现成功啦");
            EXPECT_EQ(LastToast(), "");
            // Closed so that the next row's check for a tip does not find this one.
            ui().CloseDialog(game::CashWithdrawTipDialog::DialogId);
            Step(0.3);
        } else {
            EXPECT_FALSE(Tip());
            EXPECT_EQ(LastToast(), "提现失败");
        }
    }

    // When the check cannot be made either, the player is told of the network.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    ClearToast();
    cash().ProcessDealCashWithdrawGood(good, std::nullopt);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(LastToast(), game::TextConst::NETWORK_ERROR);
    // The network state is shared beyond this test, so it is made reachable again.
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// Shows the openid as a gate: it is fetched by a login when missing and reused once it is known,
// so the login count is still 1 after the second withdrawal.
TEST_F(WithdrawTest, AWeChatPayoutWithoutAnOpenIdLogsInFirst) {
    // "yun_wechat": login, openid exchange behind the loading mask, then the form.
    CacheInfo(0, 0);
    game::CashWidthdrawButtonHelper::ProcessGoodClick(Option(2, "yun_wechat", 100, 0, "daily"));
    EXPECT_EQ(PlatformRecord::Count("login"), 1u);
    EXPECT_FALSE(Showing(CashWithdrawInfoDialog::DialogId));
    // The mask is gone by the time the form shows, so a single look at the end would miss it. The
    // flag remembers whether it was up at any point during the wait.
    bool maskSeen = false;
    ASSERT_TRUE(RunUntil([&] {
        maskSeen = maskSeen || Loading();
        return Showing(CashWithdrawInfoDialog::DialogId);
    }));
    EXPECT_TRUE(maskSeen);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(OwnOpenId().empty());
    EXPECT_EQ(cash().wxOpenId(), OwnOpenId());
    ui().CloseDialog(CashWithdrawInfoDialog::DialogId);

    // "origin_wxpay" with the open id now known: the request goes out at once, paid to the open id, with
    // no identity fields.
    cash().DealCashWithdrawGood(Option(1, "origin_wxpay", 30, 0, "once"), std::nullopt);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PlatformRecord::Count("login"), 1u);
    Json plain = LastPlainRequest();
    EXPECT_EQ(plain["goods_id"], 1);
    EXPECT_EQ(plain["bank"], "origin_wxpay");
    EXPECT_EQ(plain["bank_account"], OwnOpenId());
    // These fields come from the form, which this payout skips, so they are sent as null and not
    // as empty texts.
    EXPECT_TRUE(plain["phone"].is_null() && plain["name"].is_null() && plain["id_card"].is_null());

    // "alipay" does nothing at all.
    server().ClearRequests();
    // Complete user data is passed along, so the missing request is down to the bank name and not
    // to a field left out.
    cash().DealCashWithdrawGood(Option(9, "alipay", 30, 0, "once"),
                                game::CashUserInfo{kPhone, kName, kIdCard, "a@b.cn"});
    Settle();
    EXPECT_EQ(Requests(sim::server::kDealWithdrawPath), 0u);
}

// An exchange answer without an openid binds nothing: no form, the cached openid as it was.
TEST_F(WithdrawTest, AnOpenIdAnswerWithoutAnOpenIdBindsNothing) {
    CacheInfo(0, 0);
    const std::string path = "/zuv/building/wechat/code-openid";
    size_t sent = 0;
    // The answer is tried in two shapes, once without the field and once with the field present
    // but empty. Both must leave the client as it was.
    for (const Json& data : {Json::object(), Json{{"openid", ""}}}) {
        SCOPED_TRACE(data.dump());
        server().ScriptNext(path, Answer::Data(data));
        game::CashWidthdrawButtonHelper::ProcessGoodClick(Option(2, "yun_wechat", 100, 0, "daily"));
        ++sent;
        // Waits for the request and also for the exchange to end. The request alone would be too
        // early, since its answer may not have been handled yet.
        ASSERT_TRUE(RunUntil([&] { return Requests(path) == sent && !game::WXApi::IsGettingWXOpenId; }));
        Step(0.2);
        EXPECT_FALSE(Showing(CashWithdrawInfoDialog::DialogId));
        EXPECT_EQ(cash().wxOpenId(), "");
        EXPECT_FALSE(Loading());
        Step(1.1);  // past any repeat guard of the tap
    }
}

// Maps the login error codes to what the player is told: -3 means WeChat is not installed, -1
// blames the network, and -4 asks the player to try again.
TEST_F(WithdrawTest, AFailedLoginIsToastedAndOpensNoForm) {
    struct Case {
        int code;
        const char* toast;
    };
    for (const Case& c : std::vector<Case>{
             {-3, "未安装微信"}, {-1, "网络异常，请检查网络连接"}, {-4, "微信授权失败，请重试！"}}) {
        SCOPED_TRACE(c.code);
        // The wait below ends at the first toast that is not empty, so the text of the previous
        // row has to go first.
        ClearToast();
        Script::Push("wx.login", {{"errCode", c.code}, {"errMsg", "x"}});
        game::CashWidthdrawButtonHelper::ProcessGoodClick(Option(2, "yun_wechat", 100, 0, "daily"));
        ASSERT_TRUE(RunUntil([] { return !LastToast().empty(); }));
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_FALSE(Showing(CashWithdrawInfoDialog::DialogId));
    }
    // Counted over all the rows: a failed login must not lead on to the openid exchange.
    EXPECT_EQ(Requests("/zuv/building/wechat/code-openid"), 0u);
}

// Without encrypted text nothing may be sent, so the identity data does not leave the client
// unencrypted. Both ways of failing end in the same general toast.
TEST_F(WithdrawTest, WithoutCipherTextTheWithdrawIsRefusedLocally) {
    CacheInfo(0, 0, "oPLAYER");
    for (const char* how : {"cipher fails", "no key"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "cipher fails")
            Script::Set("cash.encryptFails", true);
        else {
            // The first cause is taken away, so that the second round fails for the missing key
            // alone.
            Script::Remove("cash.encryptFails");
            engine::Config::Set("cash.cipherKey", "");
        }
        ClearToast();
        cash().DealCashWithdrawGood(Option(1, "origin_wxpay", 30, 0, "once"), std::nullopt);
        Step();
        EXPECT_EQ(LastToast(), "提现失败");
        // The refusal has to lower this flag itself, because no answer will arrive to do it. The
        // next round then starts from the same state as the first.
        EXPECT_FALSE(game::CashApi::IsDealWithdraw);
    }
    EXPECT_EQ(Requests(sim::server::kDealWithdrawPath), 0u);
}

// A failed opening gives no value at all, so a wrong key or changed text cannot pass for a
// readable record.
TEST_F(WithdrawTest, TheCipherOpensOnlyWithItsKeyAndUntouchedText) {
    auto key = sim::android::CashCipher::ConfiguredKey();
    ASSERT_TRUE(key);
    auto sealed = sim::android::CashCipher::Seal(R"({"name":"王小明"})", *key);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sim::android::CashCipher::Open(*sealed, *key), R"({"name":"王小明"})");
    auto other = *key;
    // Flipping a single bit of the key must be enough to make opening fail.
    other[0] ^= 1;
    EXPECT_FALSE(sim::android::CashCipher::Open(*sealed, other));
    std::string altered = *sealed;
    // Picks a letter that differs from the one in place: A becomes B and anything else becomes A.
    // The text is thus sure to change and still consists of valid base64 characters.
    altered[20] = altered[20] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(sim::android::CashCipher::Open(altered, *key));
    EXPECT_FALSE(sim::android::CashCipher::Open("", *key));
    EXPECT_FALSE(sim::android::CashCipher::Open("not base64!", *key));
    // A key setting that cannot be used counts as having no key, and ConfiguredKey() does not pad
    // or shorten it.
    engine::Config::Set("cash.cipherKey", "abc");
    EXPECT_FALSE(sim::android::CashCipher::ConfiguredKey());
}

}  // namespace
}  // namespace cash_test
