/*
 * Checks the withdraw data records on their own, without a page: how options are filtered and
 * sorted into channel lists, how hourly steps turn into end dates and countdown texts, how options
 * merge into the fixed amounts, and what is written as JSON. The records take part of their input
 * from shared state, namely the app version, the switches, the cached balance and the clock, so
 * the tests set these first. ProcessGoods() has to run before the four channel lists are read,
 * because it fills them from goods.
 */
#include "engine/core/Clock.h"
#include "game/net/JsonMapper.h"
#include "tests/cash/CashFixture.h"

namespace cash_test {
namespace {

using game::CashWithdrawInfo;
using game::HourNum;

// The countdowns depend on the time of day, so tests pin the clock with At() before they ask a
// record for a time.
class RecordsTest : public CashTest {
protected:
    // The local clock at hh:mm of the harness's first day.
    static void At(int hour, int minute, int second = 0) {
        // Just the time of day is replaced and the date is kept. The converted value is in seconds
        // and the clock takes milliseconds, hence the factor.
        engine::DateTime t = engine::Clock::LocalNow();
        t.hour = hour;
        t.minute = minute;
        t.second = second;
        engine::Clock::SetFixed(engine::Clock::FromLocal(t) * 1000);
    }
};

// Each row starts from the same daily WeChat option, which passes the filter, and changes what its
// name says, so a different group can be put down to that change. The rows on use show the rule: a
// "once" option goes at 1 of 1 but stays at 1 of 2, while a daily one stays even at 1 of 1.
TEST_F(RecordsTest, OptionsAreFilteredAndGroupedByChannelAndPrice) {
    struct Case {
        const char* name;
        std::function<void(CashWithdrawGood&)> change;
        bool signInSwitch;
        const char* group;  // "wechat", "alipay", "signWechat", "signAlipay" or "" for none
    };
    const std::vector<Case> cases = {
        {"daily wechat", [](CashWithdrawGood&) {}, false, "wechat"},
        {"hidden", [](CashWithdrawGood& g) { g.show = false; }, false, ""},
        {"once used up",
         [](CashWithdrawGood& g) {
             g.goods_type = "once", g.max_withdraw_num = 1, g.current_withdraw_num = 1;
         },
         false, ""},
        {"once left",
         [](CashWithdrawGood& g) {
             g.goods_type = "once", g.max_withdraw_num = 2, g.current_withdraw_num = 1;
         },
         false, "wechat"},
        {"daily used up stays",
         [](CashWithdrawGood& g) { g.max_withdraw_num = 1, g.current_withdraw_num = 1; }, false, "wechat"},
        {"unknown kind", [](CashWithdrawGood& g) { g.goods_type = "weekly"; }, false, ""},
        {"newer app only", [](CashWithdrawGood& g) { g.version = 124; }, false, ""},
        {"this app", [](CashWithdrawGood& g) { g.version = 123; }, false, "wechat"},
        {"alipay video", [](CashWithdrawGood& g) { g.bank = "alipay", g.barter = 1; }, false, "alipay"},
        {"yun alipay", [](CashWithdrawGood& g) { g.bank = "yun_alipay"; }, false, "alipay"},
        {"unknown bank", [](CashWithdrawGood& g) { g.bank = "bank_card"; }, false, ""},
        {"unknown price", [](CashWithdrawGood& g) { g.barter = 3; }, false, ""},
        {"sign-in, switch off", [](CashWithdrawGood& g) { g.barter = 2; }, false, ""},
        {"sign-in wechat", [](CashWithdrawGood& g) { g.barter = 2; }, true, "signWechat"},
        {"sign-in alipay", [](CashWithdrawGood& g) { g.barter = 2, g.bank = "yun_alipay"; }, true,
         "signAlipay"},
    };
    // The version 1.2.3 becomes the code 123. An option asking for 124 is therefore dropped, and
    // one asking for exactly 123 is kept.
    engine::Config::Set("app.version", "1.2.3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row in both directions, so that a row does not inherit the switch of the
        // row before it.
        SetAB("cash_sign_in_opt", c.signInSwitch ? "1" : "0");
        CashWithdrawGood g = Option(1, "yun_wechat", 100, 10, "daily");
        c.change(g);
        CashWithdrawInfo info;
        info.goods = {g};
        info.ProcessGoods();
        // The record holds a single option, so the first list that is not empty names its group,
        // and an empty string means it was filtered out.
        std::string group = !info.GetWeChatGoods().empty()         ? "wechat"
                            : !info.GetAlipayGoods().empty()       ? "alipay"
                            : !info.GetSignInWeChatGoods().empty() ? "signWechat"
                            : !info.GetSignInAlipayGoods().empty() ? "signAlipay"
                                                                   : "";
        EXPECT_EQ(group, c.group);
    }
    EXPECT_EQ(CashWithdrawInfo{}.appVersionCode(), 123);
}

// Steps are pairs of an hour and the count allowed until then, here 1 until 10:00 and 3 until
// 18:00. A full hour already belongs to the next step: 10:00 gives {18, 3}. After the last step
// comes {24, 5}, made from the day's maximum of 5. Its end is 23:59:59, so 18:00 leaves 05:59:59
// and not six hours.
TEST_F(RecordsTest, HourStepsEndDatesAndCountdownTexts) {
    CashWithdrawGood g = Option(1, "yun_wechat", 100, 0, "once");
    g.day_max_withdraw_num = 5;
    g.hour_withdraw_num = {HourNum(10, 1), HourNum(18, 3)};
    struct Case {
        int hour, minute;
        HourNum next;
        const char* timeLeft;
        const char* hmLeft;
    };
    for (const Case& c : std::vector<Case>{{9, 30, {10, 1}, "00:30:00", "30分钟"},
                                           {10, 0, {18, 3}, "08:00:00", "8小时0分钟"},
                                           {17, 59, {18, 3}, "00:01:00", "1分钟"},
                                           {18, 0, {24, 5}, "05:59:59", "5小时59分钟"},
                                           {18, 30, {24, 5}, "05:29:59", "5小时29分钟"}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        At(c.hour, c.minute);
        // The end date stays on the option once worked out, so it is cleared to make each row
        // start from its own clock.
        g.endDate.reset();
        EXPECT_EQ(g.GetNextHourNum(), c.next);
        EXPECT_EQ(g.GetTimeString(), c.timeLeft);
        EXPECT_EQ(g.GetTimeHmString(), c.hmLeft);
    }
    At(9, 59, 1);
    g.endDate.reset();
    // 59 seconds are left, and the short text rounds down to whole minutes.
    EXPECT_EQ(g.GetTimeHmString(), "0分钟");
    // A passed end date moves to the next step.
    At(10, 0, 5);
    EXPECT_EQ(g.GetTimeString(), "07:59:55");

    // One withdrawal today fills the step until 10:00, which allows one, but not the step until
    // 18:00, which allows three. At noon the same option is therefore open again.
    g.current_day_withdraw_num = 1;
    At(9, 0);
    EXPECT_FALSE(g.EnableTodayWithdrawByTimePeriod());
    At(12, 0);
    EXPECT_TRUE(g.EnableTodayWithdrawByTimePeriod());
    // Without any steps the whole day counts as one, with the day's maximum as its limit.
    g.hour_withdraw_num.clear();
    EXPECT_EQ(g.GetNextHourNum(), HourNum(24, 5));
}

// Options of the same amount become one entry and the entries are sorted upwards, whatever the
// order of goods: 10000 comes first in the input and last in the result. The 250 option does not
// appear, as that amount is not among the fixed ones.
TEST_F(RecordsTest, FixedAmountsOfTheMainScreen) {
    CashWithdrawInfo info;
    EXPECT_TRUE(info.ToGoodsLocalMergeAmount().empty());
    auto used = Option(1, "yun_wechat", 100, 0, "once");
    used.max_withdraw_num = 1;
    used.current_withdraw_num = 1;
    auto open = Option(2, "yun_alipay", 100, 0, "once");
    auto odd = Option(3, "yun_alipay", 250, 0, "once");
    auto hidden = Option(4, "yun_alipay", 30, 0, "once");
    hidden.show = false;
    info.goods = {Option(5, "origin_wxpay", 10000, 0, "daily"),
                  used,
                  open,
                  odd,
                  hidden,
                  Option(6, "x", 30, 0, "daily")};
    auto list = info.ToGoodsLocalMergeAmount();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].amount, 30);
    EXPECT_FALSE(list[0].userHadWithdraw);
    EXPECT_EQ(list[1].amount, 100);
    EXPECT_TRUE(list[1].userHadWithdraw) << "the first used-up option of an amount decides";
    EXPECT_EQ(list[2].amount, 10000);
    // A balance equal to the amount is enough: 100 fen covers the entry of 100 but not that of
    // 10000.
    CacheInfo(100, 0);
    EXPECT_TRUE(list[1].userEnableWithdraw());
    EXPECT_FALSE(list[2].userEnableWithdraw());
}

// Comparing the dumped text fixes the order of the keys and the explicit nulls of unset fields,
// not just the values.
TEST_F(RecordsTest, WithdrawRequestWritesNullsInDeclarationOrderAndTheCacheOnlyServerFields) {
    game::DealWithdrawReqRawData raw(R"({"is_root":false,"is_xposed_exist":false,"is_emulator":true})");
    raw.goods_id = 7;
    raw.bank = "origin_wxpay";
    EXPECT_EQ(game::JsonMapper::Write(raw).dump(),
              R"({"goods_id":7,"bank":"origin_wxpay","bank_account":null,"device":{"is_root":false,)"
              R"("is_xposed_exist":false,"is_emulator":true},"phone":null,"name":null,"id_card":null})");
    // Device text that is empty or cannot be parsed leaves the field unset and does not throw.
    EXPECT_FALSE(game::DealWithdrawReqRawData("").device);
    EXPECT_FALSE(game::DealWithdrawReqRawData("not json").device);

    CashWithdrawInfo info;
    info.goods = {Option(1, "yun_wechat", 100, 0, "daily")};
    // An end date and the lists filled by ProcessGoods() are put in place first, so the checks
    // below prove that this local data stays out of the written record.
    info.goods[0].endDate = 99;
    info.ProcessGoods();
    Json written = game::JsonMapper::Write(info);
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"amount", "ticket_num", "rules", "goods", "notice", "wechat",
                                              "uid"}));
    EXPECT_FALSE(written["goods"][0].contains("endDate"));
    // Having no steps is written as an empty array, neither as null nor by leaving the key out.
    EXPECT_EQ(written["goods"][0]["hour_withdraw_num"], Json::array());
}

}  // namespace
}  // namespace cash_test
