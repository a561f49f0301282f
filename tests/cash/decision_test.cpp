/*
 * Checks what a tap on the withdraw button leads to for a given player and withdraw option.
 * Arrange puts the player's state into the caches and game singletons, the tap goes through
 * CashWidthdrawButtonHelper, and Outcome turns the resulting tip, toast or form into one
 * comparable string. The usage records show separately which decision was reported. Cases share
 * one running game, so Reset has to clear windows, toasts, records and requests between them.
 */
#include "engine/ui/Button.h"
#include "game/cash/CashWidthdrawButtonHelper.h"
#include "game/cash/CashWithdrawInfoDialog.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/MySettingNew.h"
#include "game/tower/BuildGameData.h"
#include "game/tower/FloorData.h"
#include "tests/cash/CashFixture.h"

namespace cash_test {
namespace {

using game::CashWidthdrawButtonHelper;
using game::HourNum;

class DecisionTest : public CashTest {
protected:
    // The defaults describe a player with nothing earned and no test variant, so a case names just
    // the fields that matter to it.
    struct Player {
        float active = 0;
        int signedDays = 0;
        int videos = 0;
        const char* variant = "0";
        int topFloor = 0;  // 0: no floor in business
        int discovered = 1;
    };

    // Sets every field anew, including the defaults, so no value from the preceding case remains.
    void Arrange(const Player& p) {
        // The balance of 10000 fen covers the options used here, and a known open id keeps the
        // WeChat login out of the way.
        CacheInfo(10000, p.active, "oPLAYER");
        SignIn(p.signedDays, false);
        SetVideosToday(p.videos);
        SetAB("cash_0_3_opt", p.variant);
        auto& tower = game::BuildGameLogic::Instance();
        // The tower is replaced rather than extended; otherwise floors from an earlier case would
        // still count.
        tower.data = std::make_unique<game::BuildGameData>();
        // Builds floors 1 up to topFloor, all in business. With 0 the loop does not run and the
        // tower stays empty.
        for (int i = 1; i <= p.topFloor; ++i) {
            auto floor = std::make_shared<game::FloorData>();
            floor->floorIndex = i;
            floor->status = game::BuildingStatus::InBusiness;
            tower.data->Floors.push_back(floor);
        }
        game::MergeGameLogic::Instance().data.DiscoverLevel = p.discovered;
    }

    // What the tap led to: "tip:title|text|button", "toast:text", "form", or "".
    std::string Outcome() {
        // A step is needed before a window requested by the tap can be seen. Tips are checked
        // first, then toasts, so "form" also means that neither of those appeared.
        Step();
        if (auto* tip = Tip()) return "tip:" + tip->titleStr + "|" + tip->tipStr + "|" + tip->btnStr;
        if (!LastToast().empty()) return "toast:" + LastToast();
        if (Showing(game::CashWithdrawInfoDialog::DialogId)) return "form";
        return "";
    }

    void Reset() {
        ui().CloseDialog(game::CashWithdrawTipDialog::DialogId);
        ui().CloseDialog(game::CashWithdrawInfoDialog::DialogId);
        ClearToast();
        // Settling comes before the two clears, so late answers and records of the last case are
        // not counted for the next.
        Settle();
        PlatformRecord::Clear();
        server().ClearRequests();
    }
};

TEST_F(DecisionTest, TheWithdrawButtonExplainsWhatIsMissingOrPassesTheOptionOn) {
    struct Case {
        const char* name;
        Player player;
        CashWithdrawGood good;
        const char* outcome;
        Pairs record;  // empty: no decision recorded
    };
    // An option of 100 fen, that is 1 yuan. The barter value picks what `price` counts: 0 active
    // value, 1 videos watched, 2 sign-in days; 3 is used as an unknown kind.
    auto option = [](float price, int barter = 0) {
        return Option(1, "yun_alipay", 100, price, "daily", barter);
    };
    // Price 0 would pass by itself, so the quota is what stops it: one withdrawal allowed up to
    // hour 24 and one already made.
    auto hourFull = option(0);
    hourFull.hour_withdraw_num = {HourNum(24, 1)};
    hourFull.current_day_withdraw_num = 1;
    auto odd = option(0, 3);
    // These three build the expected usage record. `source` follows the kind of price, and `type`
    // is the text "True" or "False", not a boolean.
    auto general = [](bool ok) {
        return Pairs{{"item", "100"}, {"source", "general"}, {"type", ok ? "True" : "False"}};
    };
    auto sign = [](bool ok) {
        return Pairs{{"item", "100"}, {"source", "sign"}, {"type", ok ? "True" : "False"}};
    };
    auto video = [](bool ok) {
        return Pairs{{"item", "100"}, {"source", "video"}, {"type", ok ? "True" : "False"}};
    };
    // The remaining time follows this text and depends on the clock, so this case is checked by
    // its beginning and its button.
    const std::string base = "1元提现名额当前时段已满，距离名额增加还有";
    // Shortfalls are price minus active value: 10 - 7.5 = 2.5. As a float, 10 - 7.3 is about
    // 2.6999998, which must still read 2.7. In the sign-in cases the record says "True" once the
    // days are reached, even if the separate minimum of 30 active value then leads to a tip: 29.99
    // is refused and 30 passes.
    const std::vector<Case> cases = {
        {"hourly quota full", {}, hourFull, "", general(false)},  // checked apart below
        {"active value short",
         {.active = 7.5f},
         option(10),
         "tip:活力值不足|本次提现还差2.5活力值，快去积累活力值吧！|领取活力值",
         general(false)},
        {"active value short, seven digits",
         {.active = 7.3f},
         option(10),
         "tip:活力值不足|本次提现还差2.7活力值，快去积累活力值吧！|领取活力值",
         general(false)},
        {"active value short, general format",
         {},
         option(12.5f),
         "tip:活力值不足|本次提现还差12.5活力值，快去积累活力值吧！|领取活力值",
         general(false)},
        {"active value enough", {.active = 10}, option(10), "form", general(true)},
        {"free, merge variant reached", {.variant = "1", .discovered = 5}, option(0), "form", general(true)},
        {"free, merge variant short",
         {.variant = "1", .discovered = 4},
         option(0),
         "tip:提示|合成5级工人就可以提现啦！|去合成",
         general(false)},
        {"free, build variant without floors",
         {.variant = "2"},
         option(0),
         "tip:提示|盖好第2层楼就可以提现啦！|去盖楼",
         general(false)},
        {"free, build variant on floor 1",
         {.variant = "2", .topFloor = 1},
         option(0),
         "tip:提示|盖好第2层楼就可以提现啦！|去盖楼",
         general(false)},
        {"free, build variant on floor 2", {.variant = "2", .topFloor = 2}, option(0), "form", general(true)},
        {"free, no variant", {}, option(0), "form", general(true)},
        {"sign-in days short", {.signedDays = 3}, option(7, 2), "toast:连续签到满7天就能提现啦", sign(false)},
        {"sign-in reached, active below 30",
         {.active = 29.99f, .signedDays = 7},
         option(7, 2),
         "tip:提示|活力值满30就可以提现啦，快去领取活力值吧！|领取活力值",
         sign(true)},
        {"sign-in reached, active 30", {.active = 30, .signedDays = 8}, option(7, 2), "form", sign(true)},
        {"videos short", {.videos = 2}, option(3, 1), "toast:看满3个视频就能提现啦", video(false)},
        {"videos reached", {.videos = 3}, option(3, 1), "form", video(true)},
        {"unknown price kind", {}, odd, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Arrange(c.player);
        CashWidthdrawButtonHelper::OnClick(c.good);
        std::string outcome = Outcome();
        if (std::string(c.name) == "hourly quota full") {
            EXPECT_EQ(outcome.rfind("tip:提示|" + base, 0), 0u) << outcome;
            EXPECT_TRUE(outcome.ends_with("|好的")) << outcome;
            // A full quota also starts a new withdraw info query, which has to run before it can
            // be counted.
            Settle();
            EXPECT_EQ(Requests(sim::server::kWithdrawInfoPath), 1u) << "the counts are asked for again";
        } else {
            EXPECT_EQ(outcome, c.outcome);
        }
        auto records = Usage("APP/Me/withdraw_cashout_click");
        if (c.record.empty()) {
            EXPECT_TRUE(records.empty());
        } else {
            // Stops here on a wrong count, since the next line indexes the first record.
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].pairs, c.record);
        }
    }
    Reset();
    // With no option selected a tap does nothing and reports nothing.
    CashWidthdrawButtonHelper::OnClick(std::nullopt);
    EXPECT_EQ(Outcome(), "");
    EXPECT_TRUE(Usage("APP/Me/withdraw_cashout_click").empty());
}

TEST_F(DecisionTest, TipButtonsLeadToTheActivePageOrBackToTheGame) {
    Arrange({.active = 1});
    CashWidthdrawButtonHelper::OnClick(Option(1, "yun_alipay", 100, 10, "daily"));
    Step();
    ASSERT_TRUE(Tip());
    // The button of the active-value tip closes it and opens the active page, whose show record
    // names this button as its source and carries the value 1.
    Tip()->confirmBtn->Press();
    EXPECT_FALSE(Tip());
    auto shown = Usage("Cash_Ticket_Page_Show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].pairs, (Pairs{{"source", "cash_widthdraw_button"}, {"num", "1"}}));

    game::WithdrawCashPage::ShowWithdrawCashPage();
    Step();
    // The settings page stands open too, as the avatar opens it.
    const std::string settingsId = game::BuildGameDefine::DIALOG_MY_SETTING_NEW;
    game::MySettingNew::ShowSettingPage({{"extra_source", std::string("home")}});
    Step();
    ASSERT_TRUE(Showing(settingsId));
    // Level 2 is short of the required 5, so the next tap gives the merge tip, whose button leads
    // back to the game.
    Arrange({.variant = "1", .discovered = 2});
    CashWidthdrawButtonHelper::OnClick(Option(1, "yun_alipay", 100, 0, "daily"));
    Step();
    ASSERT_TRUE(Tip());
    Tip()->confirmBtn->Press();
    // Both windows must go, not just the cash page; a settings page left open would still cover
    // the game.
    EXPECT_FALSE(Showing(game::WithdrawCashPage::DialogId));
    EXPECT_FALSE(Showing(settingsId));
    Settle();
}

TEST_F(DecisionTest, PassedOptionsGoOnByPayoutChannel) {
    struct Case {
        const char* bank;
        bool form;
        bool sent;
    };
    // Of these channels origin_wxpay sends the withdrawal at once, the two yun_ channels ask for
    // the form first, and plain alipay does neither.
    for (const Case& c : std::vector<Case>{{"origin_wxpay", false, true},
                                           {"yun_wechat", true, false},
                                           {"yun_alipay", true, false},
                                           {"alipay", false, false}}) {
        SCOPED_TRACE(c.bank);
        Reset();
        Arrange({});
        // Enters behind the price and quota checks, so the channel alone decides.
        CashWidthdrawButtonHelper::ProcessGoodClick(Option(1, c.bank, 30, 0, "once"));
        Step();
        // Gives a request time to reach the server, and a wrongly sent one time to show up.
        Settle();
        EXPECT_EQ(Showing(game::CashWithdrawInfoDialog::DialogId), c.form);
        EXPECT_EQ(Requests(sim::server::kDealWithdrawPath), c.sent ? 1u : 0u);
        EXPECT_EQ(PlatformRecord::Count("login"), 0u) << "the open id is known";
    }
}

}  // namespace
}  // namespace cash_test
