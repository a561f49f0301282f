// The lucky draw, flip cards, the turntable, tasks and achievements, the rich list, the superman, random
// events, investments, the flying gift, the settings page and feedback, anti-addiction and certification.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/playthrough/Play.h"

namespace playthrough {

namespace {

using Json = nlohmann::json;

constexpr const char* kFirstDay = "2027-01-04";
constexpr const char* kNextDay = "2027-01-05";

// A stored setting holding JSON; null when unset or unreadable.
Json StoredJson(const Session& s, const std::string& key) {
    return Json::parse(s.Setting(key), nullptr, false);
}

const Json& Lottery(const Session& s) {
    static const Json none = Json::object();
    auto it = s.server.find("lottery");
    return it != s.server.end() && it->is_object() ? *it : none;
}

int LotteryTaskDone(const Session& s, const std::string& id) {
    for (const auto& t : Lottery(s).value("tasks", Json::array()))
        if (t.value("task_id", "") == id) return t.value("user_current_num", -1);
    return -1;
}

Json Fragment(const Session& s, const std::string& type) {
    for (const auto& f : Lottery(s).value("fragment", Json::array()))
        if (f.value("award_type", "") == type) return f;
    return Json::object();
}

// The row of an investment in the stored list.
Json Investment(const Session& s, int id) {
    Json list = StoredJson(s, "InvestmentDataKey");
    if (list.is_array())
        for (const auto& m : list)
            if (m.contains("data") && m["data"].value("id", 0) == id) return m;
    return Json::object();
}

// The simulated anti-addiction SDK's state on the device.
Json AntiAddiction(const Session& s) {
    std::ifstream file(s.data / "sim-antiaddiction.json");
    return Json::parse(file, nullptr, false);
}

void ExpectVisited(const Session& s, std::initializer_list<const char*> features) {
    for (const char* f : features) EXPECT_TRUE(s.Printed(std::string("visit: ") + f)) << "not visited: " << f;
}

void CheckFirstDay(const Session& s) {
    SCOPED_TRACE("day 1");
    ExpectVisited(
        s, {"the lucky draw", "the lucky draw's redeem form", "tasks", "achievements", "the settings page",
            "feedback", "the certification", "investments", "the superman", "random events", "flip cards"});
    // Random events come only to a tower with two floors in business, which the road builds.
    EXPECT_TRUE(s.Printed("floors 2 (in business 2)"));

    // The lucky draw: two draws on the page and one through a new-player reward, the video task, the
    // day's sign-in and its fragment.
    const Json& l = Lottery(s);
    EXPECT_GE(l.value("draws", 0), 3);
    EXPECT_GE(l.value("today_draws", 0), 3);
    EXPECT_EQ(l.value("last_draw_day", ""), kFirstDay);
    EXPECT_EQ(LotteryTaskDone(s, "watch_ad"), 1);
    EXPECT_GE(LotteryTaskDone(s, "new_user_welfare"), 1);
    ASSERT_TRUE(l.contains("sign_in"));
    EXPECT_EQ(l["sign_in"].value("total_sign_in_num", 0), 1);
    EXPECT_EQ(l["sign_in"].value("last_day", ""), kFirstDay);
    EXPECT_EQ(l["sign_in"].value("award_day", ""), kFirstDay) << "the sign-in's fragment after its video";
    // The phone's fragments came from the draws and the sign-in; too few to redeem, so the redeem entry
    // showed its tip and nothing was redeemed.
    const Json mobile = Fragment(s, "mobile");
    EXPECT_GT(mobile.value("user_get_num", 0.0), 0.0);
    EXPECT_LT(mobile.value("user_get_num", 0.0), mobile.value("min_claim_num", 0));
    EXPECT_TRUE(l.value("redeemed", Json::array()).empty());

    // Flip cards: the card bubble's page played its free game of the day, which reported the lottery's
    // card task and played one draw on the server.
    EXPECT_TRUE(s.Printed("tap #bubble:card"));
    EXPECT_EQ(LotteryTaskDone(s, "welfare_card"), 1);
    EXPECT_EQ(s.Setting("overTurnDateKey"), "20270104");

    // The third floor unlocked the profit cat's time-limited award; its five minutes of play paid it (the
    // doubled amount, no video watched) into the balance.
    EXPECT_TRUE(s.Printed("visit: the time-limited award, paid at floor 3"));
    EXPECT_TRUE(s.Printed("floors 3 (in business 3)"));
    const Json limit = s.server.value("profit_cat", Json::object()).value("level_award", Json::array());
    ASSERT_FALSE(limit.empty());
    EXPECT_EQ(limit[0].value("level", 0), 3);
    EXPECT_TRUE(limit[0].value("award", false)) << limit.dump();
    EXPECT_NE(s.State("profit cat").find("next at floor 6"), std::string::npos) << s.State("profit cat");

    // Tasks and achievements: the first task is claimed, and the coin achievement's reward.
    EXPECT_GT(s.SettingInt("CurrentTaskIdKey", 0), 100001) << "the finished task was claimed";
    Json achievements = StoredJson(s, "AchiTaskRewardedKey");
    EXPECT_TRUE(achievements.is_object() && achievements.contains("20003"))
        << s.Setting("AchiTaskRewardedKey");

    // The settings page switched music and sound off (stored as 1).
    EXPECT_EQ(s.SettingInt("MUSIC", 0), 1);
    EXPECT_EQ(s.SettingInt("SOUND", 0), 1);

    // The feedback form was sent: the server keeps it with the phone number typed.
    const Json feedback = s.server.value("feedback", Json::array());
    ASSERT_EQ(feedback.size(), 1u) << feedback.dump();
    EXPECT_EQ(feedback[0].value("content", ""), "楼层建好后红包动画有点慢");
    EXPECT_EQ(feedback[0].value("phone_num", ""), "13812345678");
    // The certification form was sent and the SDK certified the player (an adult by default).
    EXPECT_TRUE(AntiAddiction(s).value("authenticated", false));
    EXPECT_TRUE(s.Printed("type into Canvas/DialogRoot/RealnameCertificationDialog/Panel/IdInput"));
    // The anti-addiction SDK counted the day's play time.
    EXPECT_GT(AntiAddiction(s).value("playSeconds", 0), 0);

    // Investments: the day's first breakfast and a running investment.
    const Json breakfast = Investment(s, 10001);
    EXPECT_EQ(breakfast.value("getCount", 0), 1);
    EXPECT_EQ(breakfast.value("startTime", "").substr(0, 10), kFirstDay);
    const Json stall = Investment(s, 10002);
    EXPECT_TRUE(stall.value("investmenting", false));
    EXPECT_NE(stall.value("originSpend", Json()).dump(), "null");

    // The superman's speed-up was used today.
    Json buffs = StoredJson(s, "AllBuffDataKey");
    ASSERT_TRUE(buffs.is_object()) << s.Setting("AllBuffDataKey");
    EXPECT_EQ(buffs["speedUpBuilding"].value("startDate", ""), "20270104");

    // Floors 4 and 5: the fifth needed a level-3 worker, which the missing-worker notice's video gave.
    EXPECT_TRUE(s.Printed("floors 5 (in business 5)"));
    EXPECT_NE(s.State("board").find("discovered up to level 3"), std::string::npos) << s.State("board");
    // The turntable of the fifth floor: its video button played a draw on the server (the fifth of the
    // day, after the page's two, the new-player reward's and the flip cards'), and its result was shown.
    ExpectVisited(s, {"the turntable"});
    EXPECT_TRUE(s.Printed("tap Canvas/DialogRoot/BuildSpecialAwardAlertUI/Panel/SpecialBtnVideo"));
    EXPECT_TRUE(s.Printed("tap Canvas/DialogRoot/BuildSpecialAwardResultAlertUI/Panel/ConfirmBtn"));
    EXPECT_GE(l.value("draws", 0), 5) << l.dump();
}

void CheckNextDay(const Session& day1, const Session& s) {
    SCOPED_TRACE("day 2");
    ExpectVisited(s, {"the rich list: the player climbed overnight", "the rich list from its button",
                      "random events on the next day", "investments on the next day",
                      "the lucky draw on the next day"});

    // The lottery's day counts start again; what was won stays, and the second sign-in adds to the first.
    const Json& l = Lottery(s);
    EXPECT_EQ(l.value("day", ""), kNextDay);
    EXPECT_EQ(l.value("draws", 0), Lottery(day1).value("draws", -1)) << "no draw today";
    EXPECT_EQ(l.value("today_draws", -1), 0);
    EXPECT_EQ(LotteryTaskDone(s, "watch_ad"), 0) << "the daily video task starts again";
    EXPECT_EQ(LotteryTaskDone(s, "welfare_card"), 0) << "so does the flip cards' one";
    EXPECT_TRUE(s.server["profit_cat"]["level_award"][0].value("award", false))
        << "the paid award stays paid";
    EXPECT_EQ(LotteryTaskDone(s, "new_user_welfare"), LotteryTaskDone(day1, "new_user_welfare"));
    ASSERT_TRUE(l.contains("sign_in"));
    EXPECT_EQ(l["sign_in"].value("total_sign_in_num", 0), 2);
    EXPECT_EQ(l["sign_in"].value("last_day", ""), kNextDay);
    EXPECT_EQ(l["sign_in"].value("award_day", ""), kNextDay);
    EXPECT_DOUBLE_EQ(Fragment(s, "mobile").value("user_get_num", 0.0),
                     Fragment(day1, "mobile").value("user_get_num", 0.0) + 1)
        << "yesterday's fragments and today's sign-in fragment";

    // The rich list: the player climbed overnight and the stored place says so.
    EXPECT_LT(s.SettingInt("data_key_myrank", 0), day1.SettingInt("data_key_myrank", 0));
    EXPECT_TRUE(StoredJson(s, "ranking_data_new").is_array());

    // Investments: the breakfast's daily count started again (one claim today), and yesterday's
    // investment paid out.
    const Json breakfast = Investment(s, 10001);
    EXPECT_EQ(breakfast.value("getCount", 0), 1);
    EXPECT_EQ(breakfast.value("startTime", "").substr(0, 10), kNextDay);
    const Json stall = Investment(s, 10002);
    EXPECT_FALSE(stall.value("investmenting", true));
    EXPECT_EQ(stall.value("originSpend", Json()), "0");

    // Stored settings come back as they were.
    for (const char* key : {"MUSIC", "SOUND", "CurrentTaskIdKey"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(s.SettingInt(key, -1), day1.SettingInt(key, -2));
    }
    EXPECT_EQ(StoredJson(s, "AchiTaskRewardedKey"), StoredJson(day1, "AchiTaskRewardedKey"));
    EXPECT_TRUE(AntiAddiction(s).value("authenticated", false)) << "the certification stays";
    EXPECT_EQ(s.server.value("feedback", Json::array()), day1.server.value("feedback", Json::array()));
    // The anti-addiction play time starts again on the new day (this day's run is shorter than the first,
    // so a count carried over would be larger).
    const Json before = AntiAddiction(day1), now = AntiAddiction(s);
    EXPECT_EQ(now.value("playDay", 0), before.value("playDay", 0) + 1);
    EXPECT_GT(now.value("playSeconds", 0), 0);
    EXPECT_LT(now.value("playSeconds", 0), before.value("playSeconds", 0));
}

// The third morning: the tower restored as the second day left it, the lucky draw's prize redeemed, then
// floors 6 to 10, each missing worker level from the missing-worker notice's video up to level 7, which
// brings the flying gift; it was tapped and its reward taken with the video.
void CheckThirdDay(const Session& day2, const Session& s) {
    SCOPED_TRACE("day 3");
    EXPECT_EQ(Before(s.State("tower", false), ", coins"), Before(day2.State("tower"), ", coins"));
    ExpectVisited(
        s, {"the tower grows: floors 6 to 10", "the flying gift, once a level-7 worker is discovered"});
    for (int floor = 6; floor <= 10; ++floor) {
        SCOPED_TRACE(floor);
        const std::string n = std::to_string(floor);
        EXPECT_TRUE(s.Printed("floors " + n + " (in business " + n + ")"));
    }
    EXPECT_NE(s.State("board").find("discovered up to level 7"), std::string::npos) << s.State("board");
    EXPECT_TRUE(s.Printed("tap Canvas/GiftManager/UFO"));
    EXPECT_TRUE(s.Printed("tap Canvas/DialogRoot/GiftRewardAlertUI/Panel/ConfirmBtn"));

    // The lucky draw: eight draws and the third sign-in completed the phone's ten fragments, and its
    // redeem form, filled in and confirmed, claimed the prize on the server.
    ExpectVisited(s,
                  {"the lucky draw's redeem form: the draws and the third day's sign-in bring the last phone "
                   "fragments"});
    const Json& l = Lottery(s);
    EXPECT_EQ(l.value("draws", 0), Lottery(day2).value("draws", 0) + 8);
    EXPECT_EQ(l["sign_in"].value("total_sign_in_num", 0), 3);
    EXPECT_EQ(Fragment(s, "mobile").value("claim_prize_num", 0), 1);
    EXPECT_LT(Fragment(s, "mobile").value("user_get_num", 10.0), 10.0) << "the prize took its fragments";
    ASSERT_EQ(l.value("redeemed", Json::array()).size(), 1u) << l.dump();
    EXPECT_EQ(l["redeemed"][0].value("award_type", ""), "mobile");
    EXPECT_EQ(l["redeemed"][0].value("day", ""), "2027-01-06");
    EXPECT_TRUE(s.Printed("type into Canvas/DialogRoot/LotteryExchangeDialog/Panel/IphoneInput/InputField"));
    EXPECT_TRUE(s.Printed("tap Canvas/DialogRoot/LotteryExchangeDialog/CheckPanel/ConfirmBtn"));
    // The floors' own tasks reached the server on their new day.
    EXPECT_GE(s.server["cash"]["tasks_today"].value("build_new_floor", 0), 1) << s.server["cash"].dump();
    EXPECT_EQ(s.server["cash"].value("day", std::string()), "2027-01-06");
}

}  // namespace

void CheckLuckyAndSideFeatures(const Play& play) {
    SCOPED_TRACE("lucky draw and side features");
    CheckFirstDay(play.day1);
    CheckNextDay(play.day1, play.day2);
    CheckThirdDay(play.day2, play.day3);
}

}  // namespace playthrough
