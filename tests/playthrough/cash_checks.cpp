// Red packets, withdraw and its records, the active value, the profit cat, welfare and sign-in, and what
// the next day keeps of them and starts again.

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/playthrough/Play.h"

namespace playthrough {

namespace {

using Json = nlohmann::json;

// The element of a list whose `key` is `value`; null when there is none.
Json Find(const Json& list, const char* key, const std::string& value) {
    if (list.is_array())
        for (const auto& e : list)
            if (e.is_object() && e.value(key, std::string()) == value) return e;
    return nullptr;
}

int IntAt(const Json& object, const Json::json_pointer& at) {
    return object.contains(at) && object.at(at).is_number() ? object.at(at).get<int>() : -1;
}

// The balance at the start of a cash state line ("38.12元, ...").
double Yuan(const std::string& cashLine) {
    try {
        return std::stod(cashLine);
    } catch (const std::exception&) {
        return -1;
    }
}

void CheckVisits(const Session& day, const std::vector<const char*>& visits) {
    for (const char* visit : visits) EXPECT_TRUE(day.Printed(std::string("visit: ") + visit)) << visit;
}

void CheckFirstDay(const Session& d1) {
    SCOPED_TRACE("the first day");
    CheckVisits(
        d1, {"the countdown red packet", "withdraw", "the active value", "the profit cat",
             "the time-limited award", "the new-user gift", "the welfare center, which signs in on opening",
             "the welfare redeem", "the sign-in list, left for tomorrow"});
    const Json& s = d1.server;
    ASSERT_TRUE(s.is_object());

    // Red packets: the guide's new-player packet and one countdown packet.
    EXPECT_GT(IntAt(s, "/common_info/new_user_award/got_award"_json_pointer), 0);
    EXPECT_EQ(IntAt(s, "/common_info/gift_rain_s1/total_num"_json_pointer), 1) << "the countdown packet";
    EXPECT_EQ(d1.SettingInt("key_countdown_red_packet_today_num"), 1);

    // Withdraw: the free 0.30 yuan through WeChat, one order waiting to be paid out.
    EXPECT_FALSE(s.value("wx_openid", std::string()).empty()) << "the WeChat login of the withdraw";
    const Json& orders = s["cash"]["orders"];
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["amount"], 30);
    EXPECT_EQ(orders[0]["bank"], "origin_wxpay");
    // Paid out a minute after it was made: waiting (0) or, later in the day, paid (7).
    EXPECT_TRUE(orders[0]["status"] == 0 || orders[0]["status"] == 7) << orders[0]["status"];
    EXPECT_EQ(IntAt(s, "/cash/withdrawals_today"_json_pointer), 1);
    EXPECT_EQ(IntAt(s, "/cash/goods/0/current_withdraw_num"_json_pointer), 1);
    char balance[32];
    std::snprintf(balance, sizeof balance, "%.2f元", s.value("cash_fen", 0) / 100.0);
    EXPECT_EQ(Before(d1.State("cash"), ", "), balance) << "the state shows the server's balance";

    // The active value: its video counted on the server, and the value the state shows is the server's.
    EXPECT_GE(IntAt(s, "/cash/tasks_today/watch_ad"_json_pointer), 1);
    int score = IntAt(s, "/cash/active_score"_json_pointer);
    EXPECT_GT(score, 0);
    char active[32];
    std::snprintf(active, sizeof active, "active value %.2f", score / 100.0);
    EXPECT_NE(d1.State("cash").find(active), std::string::npos) << d1.State("cash");

    // The profit cat's speed-up video; the time-limited award starts at floor 3 (locked when visited).
    Json speedUp = Find(s["profit_cat"]["tasks"], "task_id", "cat_watch_ad");
    ASSERT_TRUE(speedUp.is_object());
    EXPECT_GE(speedUp.value("today_do_num", 0), 1);
    EXPECT_EQ(IntAt(s, "/profit_cat/level_award/0/level"_json_pointer), 3);
    EXPECT_NE(d1.State("profit cat").find("time-limited award"), std::string::npos) << d1.State("profit cat");

    // Welfare: signed in on opening, the new-user gift and the videos paid fragments, the power bank
    // was redeemed with them.
    const Json& w = s["welfare"];
    EXPECT_EQ(IntAt(w, "/sign_in/total_sign_in_num"_json_pointer), 1);
    EXPECT_EQ(Find(w["tasks"], "task_id", "newbie").value("user_current_num", 0), 1);
    EXPECT_EQ(Find(w["tasks"], "task_id", "see_video").value("user_current_num", 0), 1);
    EXPECT_EQ(IntAt(w, "/hot/today_do_cnt"_json_pointer), 4);
    Json power = Find(w["fragment"], "award_type", "Power");
    ASSERT_TRUE(power.is_object());
    EXPECT_EQ(power.value("claim_prize_num", 0), 1) << "the redeem";
    EXPECT_EQ(power.value("user_get_num", -1), 0) << "30 fragments were spent";
    EXPECT_NE(d1.State("welfare").find("prizes redeemed 1"), std::string::npos) << d1.State("welfare");

    // The daily sign-in was looked at and left: the first day stays open.
    const Json& signIn = s["common_info"]["sign_in"];
    EXPECT_EQ(signIn.value("today", std::string()), "2027-01-04");
    EXPECT_EQ(IntAt(signIn, "/sign_in_days/0/status"_json_pointer), 0);
}

void CheckNextDay(const Session& d1, const Session& d2) {
    SCOPED_TRACE("the next day");
    CheckVisits(d2, {"the sign-in list on the next day: yesterday is made up with a video",
                     "the welfare center on the next day", "the withdraw records on the next day",
                     "the active value on the next day"});
    const Json& a = d1.server;
    const Json& b = d2.server;
    ASSERT_TRUE(b.is_object());

    // Restored as the first day left them: the tower, the board, the cash, the finished guide, the
    // profit cat's progress and the welfare fragments (coins moved on with the offline earnings).
    EXPECT_EQ(Before(d2.State("tower", false), ", coins"), Before(d1.State("tower"), ", coins"));
    EXPECT_FALSE(d1.State("tower").empty());
    EXPECT_EQ(d2.State("board", false), d1.State("board"));
    EXPECT_EQ(Before(d2.State("welfare", false), ", signed today"),
              Before(d1.State("welfare"), ", signed today"));
    EXPECT_NE(d1.State("welfare").find("signed today yes"), std::string::npos);
    EXPECT_NE(d2.State("welfare", false).find("signed today no"), std::string::npos) << "a new day to sign";
    EXPECT_EQ(Before(d2.State("cash", false), ", active"), Before(d1.State("cash"), ", active"));
    EXPECT_EQ(Before(d2.State("profit cat", false), ", paid today"),
              Before(d1.State("profit cat"), ", paid today"));
    EXPECT_FALSE(d2.Printed("visit: the guide"));
    EXPECT_EQ(d1.SettingInt("IsGuideFinishKey"), 1);
    EXPECT_EQ(d2.SettingInt("IsGuideFinishKey"), 1);
    EXPECT_EQ(b["cash"]["orders"].size(), 1u);
    EXPECT_EQ(Find(b["welfare"]["tasks"], "task_id", "newbie").value("user_current_num", 0), 1);
    EXPECT_EQ(Find(b["welfare"]["fragment"], "award_type", "Power").value("claim_prize_num", 0), 1);
    EXPECT_GE(IntAt(b, "/profit_cat/user_exp"_json_pointer), IntAt(a, "/profit_cat/user_exp"_json_pointer));

    // The day's counters started again.
    EXPECT_EQ(b["cash"].value("day", std::string()), "2027-01-05");
    EXPECT_EQ(IntAt(b, "/cash/withdrawals_today"_json_pointer), 0);
    EXPECT_EQ(IntAt(b, "/cash/goods/0/current_day_withdraw_num"_json_pointer), 0);
    EXPECT_EQ(IntAt(b, "/cash/goods/0/current_withdraw_num"_json_pointer), 1)
        << "a once-only option stays used";
    EXPECT_GE(IntAt(a, "/cash/tasks_today/build_new_floor"_json_pointer), 1);
    EXPECT_EQ(IntAt(b, "/cash/tasks_today/build_new_floor"_json_pointer), -1) << "no floor was built today";
    EXPECT_GT(IntAt(b, "/cash/active_score"_json_pointer), IntAt(a, "/cash/active_score"_json_pointer))
        << "the active value is kept and grows with today's tasks";
    EXPECT_EQ(b["profit_cat"].value("day", std::string()), "2027-01-05");
    EXPECT_GE(Find(a["profit_cat"]["tasks"], "task_id", "cat_new_floor").value("today_do_num", -1), 1);
    EXPECT_EQ(Find(b["profit_cat"]["tasks"], "task_id", "cat_new_floor").value("today_do_num", -1), 0);
    EXPECT_EQ(Find(b["welfare"]["tasks"], "task_id", "see_video").value("user_current_num", -1), 0);
    EXPECT_EQ(IntAt(b, "/welfare/hot/today_do_cnt"_json_pointer), 0);
    EXPECT_EQ(d2.SettingInt("key_countdown_red_packet_today_num", -1), 0);
    EXPECT_NE(d2.Setting("key_countdown_red_packet"), d1.Setting("key_countdown_red_packet"));

    // Welfare signed in again on its second day.
    EXPECT_EQ(IntAt(b, "/welfare/sign_in/total_sign_in_num"_json_pointer), 2);

    // Sign-in: the first day made up (doubled with a video, 0.60 yuan), the second signed (a coin day).
    const Json& signIn = b["common_info"]["sign_in"];
    EXPECT_EQ(signIn.value("today", std::string()), "2027-01-05");
    EXPECT_EQ(IntAt(signIn, "/sign_in_days/0/status"_json_pointer), 2) << "made up";
    EXPECT_EQ(IntAt(signIn, "/sign_in_days/1/status"_json_pointer), 2) << "signed today";
    EXPECT_EQ(signIn.value("continuous_num", 0), 2);
    EXPECT_NEAR(Yuan(d2.State("cash")) - Yuan(d2.State("cash", false)), 0.60, 1e-6);
    EXPECT_NE(d2.State("sign-in").find("days in a row 2"), std::string::npos) << d2.State("sign-in");

    // The order made yesterday was paid out, as the records opened today asked.
    EXPECT_EQ(b["cash"]["orders"][0]["status"], 7);
}

}  // namespace

void CheckCashAndWelfare(const Play& play) {
    SCOPED_TRACE("cash and welfare");
    CheckFirstDay(play.day1);
    CheckNextDay(play.day1, play.day2);
}

}  // namespace playthrough
