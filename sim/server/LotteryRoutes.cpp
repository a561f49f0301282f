// The lucky-draw routes of the local game server.

#include "sim/server/LotteryRoutes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"

namespace sim::server {

namespace {

using Json = nlohmann::ordered_json;

// Picture puts a bare file name straight after this, so the trailing slash has to stay.
constexpr const char* kPictures = "https://cdn.stackora.com/Jolvo/stackora/lucky/";

// One spot of the board and what landing on it gives.
struct Spot {
    int siteId;
    const char* intro;
    const char* kind;       // "fragment", "thanks", "free_draw", "amount"
    const char* awardType;  // the fragment's prize, else the kind
    double num;             // fragments, chances, or yuan
};

// Order matters: Play walks the table by the draw count, while SignAward, Sign and NewUserAmount
// pick entries 0, 3 and 5 by index. A fragment's awardType must match an award_type created in
// NewLottery, or FragmentOf throws in the middle of a draw.
constexpr std::array<Spot, 8> kSpots = {{
    {1, "手机碎片", "fragment", "mobile", 1.0},
    {2, "谢谢参与", "thanks", "thanks", 0},
    {3, "电视碎片", "fragment", "tv", 2.0},
    {4, "抽奖机会", "free_draw", "free_draw", 1},
    {5, "手机", "fragment", "mobile", 3.0},
    {6, "现金红包", "amount", "amount", 0.3},
    {7, "谢谢参与", "thanks", "thanks", 0},
    {8, "电视碎片", "fragment", "tv", 1.0},
}};

// Falls back to `def` for a missing key and also for a number stored as floating point, such as
// 3.0. That is why the fragment balance, a double, is read with value() instead.
int IntOf(const Json& object, const char* key, int def = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : def;
}

std::string StringOf(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Picture(const std::string& name) {
    return std::string(kPictures) + name + ".png";
}

// A task starts at zero progress. The type decides its life: LotteryState resets "daily" counts
// when the day changes, and any other type keeps its count for good.
Json Task(const std::string& id, const char* type, int maxNum, int prizeId, bool show = true) {
    Json t;
    t["max_num"] = maxNum;
    t["prize_id"] = prizeId;
    t["show"] = show;
    t["task_id"] = id;
    t["task_type"] = type;
    t["user_current_num"] = 0;
    t["extra"] = false;
    return t;
}

// user_get_num starts as 0.0, not 0, because fragments are counted as doubles; claim_prize_num
// stays an integer so that IntOf can read it.
Json Fragment(const char* type, const char* intro, int needed) {
    Json f;
    f["award_type"] = type;
    f["image"] = Picture(std::string("fragment_") + type);
    f["intro"] = intro;
    f["min_claim_num"] = needed;
    f["user_get_num"] = 0.0;
    f["claim_prize_num"] = 0;
    return f;
}

// Stamping the state with `today` at the end keeps LotteryState from running its day change on a
// state it has just built.
Json NewLottery(const std::string& today) {
    Json l;
    l["free_draw"] = kLotteryStartChances;
    l["tasks"] =
        Json::array({Task("watch_ad", "daily", kLotteryVideoPerDay, 4001),
                     Task("compound_building_20", "daily", 1, 4002), Task("unlock_floor_2", "once", 1, 4003),
                     Task("unlock_floor_5", "once", 1, 4004), Task("unlock_floor_8", "once", 1, 4005),
                     Task("welfare_card", "daily", kLotteryCardsPerDay, 4006, false),
                     Task("new_user_welfare", "once", 3, 4007, false)});
    l["fragment"] = Json::array(
        {Fragment("mobile", "手机", kLotteryMobileNeeded), Fragment("tv", "电视", kLotteryTvNeeded)});
    // This running total does two jobs: it selects the next spot in Play and is reported as the
    // period's draw count in Info. Resetting it would restart the board at site 1.
    l["draws"] = 0;
    l["today_draws"] = 0;
    l["draw_days"] = 0;
    l["last_draw_day"] = "";
    l["sign_in"] = Json{{"total_sign_in_num", 0}, {"last_day", ""}, {"award_day", ""}};
    l["new_user_amount"] = 0;
    l["redeemed"] = Json::array();
    l["notify"] = Json{{"enable", false}, {"action", 0}, {"notify_id", ""},
                       {"notify_num", 0}, {"title", ""}, {"content", ""}};
    l["day"] = today;
    return l;
}

Json SiteMap(const Spot& s) {
    return Json{{"image", Picture("site_" + std::to_string(s.siteId))},
                {"intro", s.intro},
                {"prize_id", 5000 + s.siteId},
                {"site_id", s.siteId}};
}

Json SiteMaps() {
    Json maps = Json::array();
    for (const Spot& s : kSpots) maps.push_back(SiteMap(s));
    return maps;
}

// Returns a reference into the stored array, so callers change the account directly. An unknown
// type raises the same error code as too few fragments, which is what Claim answers for a bad
// award_type.
Json& FragmentOf(Json& l, const std::string& type) {
    for (auto& f : l["fragment"])
        if (StringOf(f, "award_type") == type) return f;
    throw RouteError(kLotteryFragmentLack, "没有这种碎片");
}

// Matches on the id alone: tasks stored with "show" false are found too, and the error is raised
// just for an id that is not in the list.
Json& TaskOf(Json& l, const std::string& id) {
    for (auto& t : l["tasks"])
        if (StringOf(t, "task_id") == id) return t;
    throw RouteError(kLotteryTaskNotShown, "任务不存在");
}

// What a spot gives: changes the state and answers the prize and its toast.
std::pair<Json, Json> Give(RouteContext& ctx, Json& l, const Spot& s, int prizeId) {
    // Copied into a std::string so that the comparisons below compare text; == between two const
    // char* would compare addresses.
    const std::string kind = s.kind;
    Json prize;
    prize["award_num"] = s.num;
    prize["award_type"] = s.awardType;
    prize["id"] = prizeId;
    prize["image"] = Picture(std::string("prize_") + s.awardType);
    prize["intro"] = s.intro;
    prize["kind"] = kind;
    Json toast;
    toast["image"] = prize["image"];
    if (kind == "fragment") {
        Json& f = FragmentOf(l, s.awardType);
        f["user_get_num"] = f.value("user_get_num", 0.0) + s.num;
        toast["title"] = "恭喜获得" + std::string(s.intro);
        toast["sub_title"] = "集齐碎片即可兑换";
    } else if (kind == "free_draw") {
        l["free_draw"] = IntOf(l, "free_draw") + static_cast<int>(s.num);
        toast["title"] = "抽奖机会+1";
        toast["sub_title"] = "再抽一次吧";
    } else if (kind == "amount") {
        // Cash belongs to the account itself, not to the lottery object, so it is added to the
        // root state. It is kept in whole fen: 0.3 yuan becomes 30.5 after the added half, and the
        // cast cuts that to 30.
        Json& account = ctx.State();
        account["cash_fen"] = account.value("cash_fen", 0) + static_cast<int>(s.num * 100 + 0.5);
        toast["title"] = "恭喜获得现金红包";
        toast["sub_title"] = "已存入余额";
    } else {
        // Reached by "thanks" and by any kind not handled above; nothing in the state changes.
        toast["title"] = "谢谢参与";
        toast["sub_title"] = "下次中奖概率会更高哦";
    }
    return {std::move(prize), std::move(toast)};
}

// Both flags are worked out by comparing stored days with today, so they turn false on a new day
// without any reset. The total stays at the full row until the next Sign starts a new one.
Json SignIn(const Json& l, const std::string& today) {
    const Json& s = l["sign_in"];
    Json out;
    out["enable"] = true;
    out["max_sign_in_num"] = kLotterySignInDays;
    out["today_sign_in"] = StringOf(s, "last_day") == today;
    out["total_sign_in_num"] = IntOf(s, "total_sign_in_num");
    out["today_sign_in_award"] = StringOf(s, "award_day") == today;
    return out;
}

Json Info(RouteContext& ctx) {
    // LotteryState may create the lottery or roll it over to a new day, so the state is marked as
    // changed even though the rest of this route just reads.
    Json& l = LotteryState(ctx.State(), ctx.Now());
    ctx.MarkChanged();
    Json data;
    data["claim_users"] = Json::array({Json{{"prize_image", Picture("prize_mobile")},
                                            {"prize_name", "手机"},
                                            {"nickname", "幸运星"},
                                            {"talk_about", "真的收到了！"}}});
    data["free_draw"] = IntOf(l, "free_draw");
    data["fragment"] = l["fragment"];
    data["site_maps"] = SiteMaps();
    data["tasks"] = l["tasks"];
    data["show_win_prize_card"] = Json{{"enable", true}, {"probability", 100}};
    Json sign = SignIn(l, ctx.Today());
    Json award = Json::array();
    // Prize ids here run from 6001 and match the ones Sign hands out: signing as day 3 answers
    // prize 6003.
    for (int d = 1; d <= kLotterySignInDays; ++d)
        award.push_back(
            Json{{"day_num", d}, {"image", Picture("sign_" + std::to_string(d))}, {"prize_id", 6000 + d}});
    sign["award"] = std::move(award);
    data["sign_in"] = std::move(sign);
    data["rule_text"] = "每日完成任务可获得抽奖机会";
    data["period"] = "1";
    data["period_total_draw_num"] = IntOf(l, "draws");
    data["uid"] = ctx.Uid();
    return data;
}

// One call is one step of progress and pays one chance at once, rather than paying when the task
// is full. With max_num 3, the calls that find 0, 1 and 2 succeed and the fourth is refused until
// a reset, which "once" tasks never get.
Json DoTask(RouteContext& ctx) {
    std::optional<std::string> id = ctx.Query("task_id");
    if (!id || id->empty()) throw RouteError(kBadRequest, Envelope::Message(kBadRequest) + ": task_id");
    Json& l = LotteryState(ctx.State(), ctx.Now());
    Json& task = TaskOf(l, *id);
    const int done = IntOf(task, "user_current_num");
    if (done >= IntOf(task, "max_num")) throw RouteError(kLotteryAwardTaken, "任务奖励已领取");
    task["user_current_num"] = done + 1;
    l["free_draw"] = IntOf(l, "free_draw") + 1;
    ctx.MarkChanged();
    Json data;
    data["fragment"] = l["fragment"];
    data["free_draw"] = IntOf(l, "free_draw");
    data["prize"] = Json{{"award_num", 1.0},
                         {"award_type", "free_draw"},
                         {"id", IntOf(task, "prize_id")},
                         {"image", Picture("prize_free_draw")},
                         {"intro", "抽奖机会"},
                         {"kind", "free_draw"}};
    // Copied after the increment, so the client sees the new progress.
    data["task"] = task;
    return data;
}

// Draws are not random: the n-th draw of an account lands on spot n modulo 8. With 9 draws made,
// the next one takes index 1, which is site 2, and raises the count to 10.
Json Play(RouteContext& ctx) {
    Json& l = LotteryState(ctx.State(), ctx.Now());
    const int chances = IntOf(l, "free_draw");
    if (chances <= 0) throw RouteError(kLotteryNoChance, "抽奖机会不足");
    // The chance is spent before the prize is given. Landing on the free-draw spot with one chance
    // left goes 1, 0, 1, so that draw costs nothing in the end.
    l["free_draw"] = chances - 1;
    const int n = IntOf(l, "draws");
    const Spot& spot = kSpots[static_cast<size_t>(n) % kSpots.size()];
    l["draws"] = n + 1;
    l["today_draws"] = IntOf(l, "today_draws") + 1;
    // Counts distinct days with a draw: the first draw of a day raises draw_days, and later ones
    // that day find last_draw_day already set.
    if (StringOf(l, "last_draw_day") != ctx.Today()) {
        l["last_draw_day"] = ctx.Today();
        l["draw_days"] = IntOf(l, "draw_days") + 1;
    }
    auto [prize, toast] = Give(ctx, l, spot, 5000 + spot.siteId);
    ctx.MarkChanged();
    Json data;
    // The answer is filled after Give so that the fragments and chances include what this draw
    // won.
    data["fragment"] = l["fragment"];
    data["free_draw"] = IntOf(l, "free_draw");
    data["prize"] = std::move(prize);
    data["site_map"] = SiteMap(spot);
    data["toast"] = std::move(toast);
    data["today_draw_num"] = IntOf(l, "today_draws");
    data["total_draw_day"] = IntOf(l, "draw_days");
    return data;
}

// Gives the cash spot directly, up to kLotteryNewUserAmounts times per account. It uses no chance
// and leaves the draw counters alone, so the next spot in Play does not move.
Json NewUserAmount(RouteContext& ctx) {
    Json& l = LotteryState(ctx.State(), ctx.Now());
    const int taken = IntOf(l, "new_user_amount");
    if (taken >= kLotteryNewUserAmounts) throw RouteError(kLotteryAwardTaken, "新人红包已领取");
    l["new_user_amount"] = taken + 1;
    const Spot& spot = kSpots[5];  // the cash amount
    auto [prize, toast] = Give(ctx, l, spot, 7001);
    ctx.MarkChanged();
    Json data;
    data["fragment"] = l["fragment"];
    data["free_draw"] = IntOf(l, "free_draw");
    data["prize"] = std::move(prize);
    data["site_map"] = SiteMap(spot);
    data["toast"] = std::move(toast);
    data["today_draw_num"] = IntOf(l, "today_draws");
    data["total_draw_day"] = IntOf(l, "draw_days");
    return data;
}

// Signing works once per server day. The total counts signed days, not consecutive ones: a missed
// day does not reset it.
Json Sign(RouteContext& ctx) {
    Json& l = LotteryState(ctx.State(), ctx.Now());
    Json& s = l["sign_in"];
    const std::string today = ctx.Today();
    if (StringOf(s, "last_day") == today) throw RouteError(kLotterySignedToday, "今日已签到");
    int total = IntOf(s, "total_sign_in_num");
    // After a full row the count restarts, so this signing becomes day 1 and answers prize 6001.
    if (total >= kLotterySignInDays) total = 0;  // a new row
    s["total_sign_in_num"] = total + 1;
    s["last_day"] = today;
    // Signing gives a chance; the day's fragments wait for the award (after a video).
    auto [prize, toast] = Give(ctx, l, kSpots[3], 6000 + total + 1);
    ctx.MarkChanged();
    Json data = SignIn(l, today);
    data["fragment"] = l["fragment"];
    data["free_draw"] = IntOf(l, "free_draw");
    data["prize"] = std::move(prize);
    data["toast"] = std::move(toast);
    return data;
}

// Second half of the daily sign-in: it needs a Sign on the same day and pays one mobile fragment
// once. Keeping award_day apart from last_day is what lets the two steps be checked separately.
Json SignAward(RouteContext& ctx) {
    Json& l = LotteryState(ctx.State(), ctx.Now());
    Json& s = l["sign_in"];
    const std::string today = ctx.Today();
    if (StringOf(s, "last_day") != today) throw RouteError(kLotteryNotSigned, "今日未签到");
    if (StringOf(s, "award_day") == today) throw RouteError(kLotteryAwardTaken, "签到奖励已领取");
    s["award_day"] = today;
    auto [prize, toast] = Give(ctx, l, kSpots[0], 6100 + IntOf(s, "total_sign_in_num"));
    ctx.MarkChanged();
    Json data;
    data["fragment"] = l["fragment"];
    data["free_draw"] = IntOf(l, "free_draw");
    data["prize"] = std::move(prize);
    data["toast"] = std::move(toast);
    return data;
}

// The contact fields must be non-empty but are not stored; the account keeps just the prize type
// and the day. All checks come before the first change, so a refused claim takes no fragments.
Json Claim(RouteContext& ctx) {
    const std::string type = ctx.RequireString("award_type");
    for (const char* field : {"phone", "name", "address", "id_card"})
        if (ctx.RequireString(field).empty())
            throw RouteError(kBadRequest, Envelope::Message(kBadRequest) + ": " + field);
    Json& l = LotteryState(ctx.State(), ctx.Now());
    Json& f = FragmentOf(l, type);
    const double held = f.value("user_get_num", 0.0);
    const int needed = IntOf(f, "min_claim_num");
    // Each fragment type can be redeemed once: after one claim, further ones are refused however
    // many fragments are held.
    if (IntOf(f, "claim_prize_num") > 0 || held < needed) throw RouteError(kLotteryFragmentLack, "碎片不足");
    // Fragments beyond the needed number stay with the player: holding needed + 2 leaves 2.
    f["user_get_num"] = held - needed;
    f["claim_prize_num"] = IntOf(f, "claim_prize_num") + 1;
    l["redeemed"].push_back(Json{{"award_type", type}, {"day", ctx.Today()}});
    ctx.MarkChanged();
    Json data;
    data["fragment"] = l["fragment"];
    return data;
}

Json Notify(RouteContext& ctx) {
    Json& l = LotteryState(ctx.State(), ctx.Now());
    ctx.MarkChanged();
    return l["notify"];
}

}  // namespace

// Handlers get the lottery through here, so creation and the day change happen on first use rather
// than on a timer. The result is a reference into `account`; writes through it change the account
// itself.
Json& LotteryState(Json& account, int64_t now) {
    const std::string today = ServerDay(now);
    Json& l = account["lottery"];
    // operator[] inserts null for a missing key, so a new account and a value of the wrong type
    // both end up with a fresh lottery.
    if (!l.is_object()) l = NewLottery(today);
    // Any difference in day triggers the reset, however many days have passed. Chances, fragments,
    // sign-in data and "once" tasks carry over.
    if (StringOf(l, "day") != today) {
        l["day"] = today;
        l["today_draws"] = 0;
        for (auto& t : l["tasks"])
            if (StringOf(t, "task_type") == "daily") t["user_current_num"] = 0;
    }
    return l;
}

// Most of these GET routes change the account, so a repeated call without a request id runs again:
// a second Play spends another chance.
void InstallLotteryRoutes(RouteTable& table) {
    table.Add({"GET", kLotteryInfoPath, BodyKind::None, Info});
    table.Add({"GET", kLotteryDoTaskPath, BodyKind::None, DoTask});
    table.Add({"GET", kLotteryPlayPath, BodyKind::None, Play});
    table.Add({"GET", kLotteryNewUserAmountPath, BodyKind::None, NewUserAmount});
    table.Add({"GET", kLotterySignInPath, BodyKind::None, Sign});
    table.Add({"GET", kLotterySignAwardPath, BodyKind::None, SignAward});
    table.Add({"POST", kLotteryClaimPath, BodyKind::Form, Claim});
    table.Add({"GET", kLotteryNotifyPath, BodyKind::None, Notify});
}

}  // namespace sim::server
