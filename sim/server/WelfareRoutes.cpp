// The welfare-center routes of the local game server.

#include "sim/server/WelfareRoutes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"

namespace sim::server {

namespace {

using Json = nlohmann::ordered_json;

// minClaim is the size of a full set. NewWelfare copies it into the account, so a change here does
// not reach accounts that already have their counters.
struct Prize {
    const char* type;
    const char* intro;
    int minClaim;
};

// The prizes in the order of the counters; the prop first.
const std::vector<Prize>& Prizes() {
    // The order also drives the sign-in row and the video rewards, which pick by index modulo the
    // size. A type added here is missing from the counters of existing accounts, and Give would
    // then throw kInternal for it.
    static const std::vector<Prize> prizes = {
        {"Prop", "加速道具", 10}, {"P40", "华为P40", 100},  {"Watch", "智能手表", 60},
        {"Power", "充电宝", 30},  {"Juicer", "榨汁机", 40}, {"Bracelet", "运动手环", 50},
    };
    return prizes;
}

// DoTask reads this list directly for the newbie gift, while GetHot checks the copy stored in the
// account.
const std::vector<std::string> kHotTypes = {"P40", "Watch", "Power", "Juicer"};
constexpr int kHotPerDay = 4;
constexpr int kVideoPerDay = 3;

int IntOf(const Json& object, const char* key, int def = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : def;
}

std::string PictureUrl(const std::string& type, const char* folder) {
    return "https://cdn.stackora.com/Jolvo/stackora/fuli/" + std::string(folder) + "/" + type + ".png";
}

// The type decides the reset: WelfareState zeroes the count of "daily" tasks on a new day and
// leaves "once" tasks done.
Json Task(const std::string& id, const char* type, int maxNum, int prizeId) {
    Json t;
    t["show"] = true;
    t["task_id"] = id;
    t["max_num"] = maxNum;
    t["user_current_num"] = 0;
    t["prize_id"] = prizeId;
    t["task_type"] = type;
    t["reward_type"] = "fragment";
    t["version_compare"] = Json{{"enable", false}, {"compare", ""}, {"version", 0}};
    t["extra"] = false;
    return t;
}

Json TodayPrize() {
    Json m = Json::object();
    for (const auto& p : Prizes()) m[p.type] = std::string(p.type) == "Prop" ? 99 : 5;
    return m;
}

Json NewWelfare(const std::string& today) {
    Json w;
    Json fragments = Json::array();
    for (const auto& p : Prizes()) {
        Json f;
        f["award_type"] = p.type;
        f["intro"] = p.intro;
        f["image"] = PictureUrl(p.type, "fragment");
        f["prize_image"] = PictureUrl(p.type, "prize");
        f["min_claim_num"] = p.minClaim;
        f["user_get_num"] = 0;
        f["claim_prize_num"] = 0;
        fragments.push_back(std::move(f));
    }
    w["fragment"] = std::move(fragments);
    w["tasks"] =
        Json::array({Task("see_video", "daily", kVideoPerDay, 2001), Task("newbie", "once", 1, 2002)});
    Json award = Json::array();
    for (int d = 1; d <= kWelfareSignInDays; ++d) {
        // Six types over 14 days: day 1 is the prop, day 6 the bracelet, day 7 the prop again, and
        // day 14 has index 13 % 6 = 1, the P40.
        const Prize& p = Prizes()[(d - 1) % Prizes().size()];
        Json a;
        a["day_num"] = d;
        a["prize_id"] = 3000 + d;
        a["fuli_fragment"] = d % 7 == 0 ? 2 : 1;  // the last day of each week counts double
        a["fragment_type"] = p.type;
        // Integer division raises the count in steps: 1 for days 1 to 4, 2 for days 5 to 9, 3 for
        // days 10 to 14.
        a["fragment_num"] = 1 + d / 5;
        a["image"] = PictureUrl(p.type, "fragment");
        award.push_back(std::move(a));
    }
    w["sign_in"] = Json{{"award", std::move(award)}, {"total_sign_in_num", 0}, {"last_day", ""}};
    w["hot"] = Json{{"hot_fragment", kHotTypes}, {"max_do_count", kHotPerDay}, {"today_do_cnt", 0}};
    w["todayPrize"] = TodayPrize();
    w["video_count"] = 0;
    w["day"] = today;
    return w;
}

Json& FragmentOf(Json& w, const std::string& type) {
    for (auto& f : w["fragment"])
        if (f.value("award_type", std::string()) == type) return f;
    throw RouteError(kInternal, Envelope::Message(kInternal));
}

// Adds fragments and notes the prize in the answer's list.
void Give(Json& w, Json& prizeList, const std::string& type, int num) {
    // The lookup comes first: when it throws, neither the counter nor the list has changed.
    Json& f = FragmentOf(w, type);
    f["user_get_num"] = IntOf(f, "user_get_num") + num;
    prizeList.push_back(Json{{"kind", type}, {"num", num}});
}

Json& TaskOf(Json& w, const std::string& id) {
    for (auto& t : w["tasks"])
        if (t.value("task_id", std::string()) == id) return t;
    throw RouteError(kWelfareNoSuchTask, "没有这个任务");
}

// Indexing a const object with a missing key is undefined, so w must come from WelfareState.
// Whether today is signed follows from comparing days, which needs no daily reset.
Json SignInState(const Json& w, const std::string& today) {
    const Json& s = w["sign_in"];
    Json out;
    out["max_sign_in_num"] = kWelfareSignInDays;
    out["today_sign_in"] = s.value("last_day", std::string()) == today;
    out["total_sign_in_num"] = IntOf(s, "total_sign_in_num");
    return out;
}

Json HotState(const Json& w) {
    const Json& hot = w["hot"];
    Json out;
    out["hot_fragment"] = hot["hot_fragment"];
    out["max_do_count"] = IntOf(hot, "max_do_count");
    out["today_do_cnt"] = IntOf(hot, "today_do_cnt");
    return out;
}

Json QueryInfo(RouteContext& ctx) {
    Json& w = WelfareState(ctx.State(), ctx.Now());
    // Even a query is marked changed, because WelfareState may just have created the part or reset
    // its day counters.
    ctx.MarkChanged();
    Json data;
    data["app_id"] = "stackora";
    data["fragment"] = w["fragment"];
    data["hour"] = 0;
    data["idf"] = ctx.Uid();
    data["login_day"] = 1;
    data["login_time"] = ctx.Now();
    Json signIn = SignInState(w, ctx.Today());
    signIn["award"] = w["sign_in"]["award"];
    data["sign_in"] = std::move(signIn);
    data["tasks"] = w["tasks"];
    data["tasks_show"] = Json::array();
    data["todayPrize"] = w["todayPrize"];
    return data;
}

Json SignIn(RouteContext& ctx) {
    Json& w = WelfareState(ctx.State(), ctx.Now());
    // ordered_json keeps its members in a vector, so adding a key to w could invalidate s. The
    // code below only writes keys that NewWelfare has made.
    Json& s = w["sign_in"];
    const std::string today = ctx.Today();
    if (s.value("last_day", std::string()) == today) throw RouteError(kWelfareSignedToday, "今日已签到");
    int total = IntOf(s, "total_sign_in_num");
    // A full row leaves total at 14, one past the last index. Skipped days cost nothing, since the
    // total counts sign-ins and not consecutive days.
    if (total >= kWelfareSignInDays) total = 0;  // a new cycle
    const Json& day = s["award"][static_cast<size_t>(total)];
    Json prizes = Json::array();
    // Day 7 gives 2 * 2 = 4 prop fragments and day 14 gives 3 * 2 = 6 of the P40; the floor of 1
    // keeps a missing multiplier from cancelling the gift.
    Give(w, prizes, day.value("fragment_type", std::string()),
         IntOf(day, "fragment_num") * std::max(1, IntOf(day, "fuli_fragment")));
    s["total_sign_in_num"] = total + 1;
    s["last_day"] = today;
    ctx.MarkChanged();
    Json data;
    data["fragment"] = w["fragment"];
    data["prize_list"] = std::move(prizes);
    data["sign_in"] = SignInState(w, today);
    return data;
}

Json DoTask(RouteContext& ctx) {
    std::optional<std::string> id = ctx.Query("task_id");
    if (!id) throw RouteError(kBadRequest, Envelope::Message(kBadRequest) + ": task_id");
    Json& w = WelfareState(ctx.State(), ctx.Now());
    Json& task = TaskOf(w, *id);
    const int done = IntOf(task, "user_current_num");
    if (done >= IntOf(task, "max_num")) throw RouteError(kWelfareTaskDone, "任务已完成");
    Json prizes = Json::array();
    if (*id == "newbie") {
        for (size_t i = 0; i < 3 && i < kHotTypes.size(); ++i)
            Give(w, prizes, kHotTypes[i], kNewbieFragmentNum);
    } else {
        // The count runs across days, so the turn carries on: three videos on the first day give
        // Prop, P40 and Watch, and the next day starts with Power.
        const int n = IntOf(w, "video_count");
        Give(w, prizes, Prizes()[static_cast<size_t>(n) % Prizes().size()].type, kVideoFragmentNum);
        w["video_count"] = n + 1;
    }
    task["user_current_num"] = done + 1;
    ctx.MarkChanged();
    Json data;
    data["fragment"] = w["fragment"];
    data["hour"] = 0;
    data["prize_list"] = std::move(prizes);
    data["tasks"] = w["tasks"];
    data["todayPrize"] = w["todayPrize"];
    return data;
}

Json QueryHot(RouteContext& ctx) {
    Json& w = WelfareState(ctx.State(), ctx.Now());
    ctx.MarkChanged();
    return HotState(w);
}

Json GetHot(RouteContext& ctx) {
    std::optional<std::string> type = ctx.Query("type");
    if (!type) throw RouteError(kBadRequest, Envelope::Message(kBadRequest) + ": type");
    Json& w = WelfareState(ctx.State(), ctx.Now());
    Json& hot = w["hot"];
    bool offered = false;
    for (const auto& t : hot["hot_fragment"]) offered |= t.is_string() && t.get<std::string>() == *type;
    // The type is checked before the limit, so a type not offered gets kWelfareNotHot even when
    // today's turns are used up.
    if (!offered) throw RouteError(kWelfareNotHot, "没有这个碎片");
    const int done = IntOf(hot, "today_do_cnt");
    if (done >= IntOf(hot, "max_do_count")) throw RouteError(kWelfareHotLimit, "今日次数已用完");
    Json prizes = Json::array();
    // The same type may be taken at each turn: four turns of 5 give 20 fragments a day. The list
    // Give fills is not sent in this answer.
    Give(w, prizes, *type, kHotFragmentNum);
    hot["today_do_cnt"] = done + 1;
    ctx.MarkChanged();
    Json data = HotState(w);
    data["fragment"] = w["fragment"];
    data["type"] = *type;
    return data;
}

bool Waiting(const Json& f) {
    const bool prop = f.value("award_type", std::string()) == "Prop";
    // Types other than the prop close after one claim, however many fragments gather later.
    if (!prop && IntOf(f, "claim_prize_num") > 0) return false;
    return IntOf(f, "user_get_num") >= IntOf(f, "min_claim_num");
}

Json ClaimProp(RouteContext& ctx) {
    const std::string wanted = ctx.RequireString("award_type");
    Json& w = WelfareState(ctx.State(), ctx.Now());
    Json* set = nullptr;
    for (auto& f : w["fragment"])
        if (f.value("award_type", std::string()) == wanted) set = &f;
    // An unknown type, a short set and a set already redeemed share one refusal. Otherwise one set
    // is taken and the rest stays: 23 prop fragments become 13, enough for one more claim.
    if (!set || !Waiting(*set)) throw RouteError(kWelfareNothingToClaim, "碎片不足");
    (*set)["user_get_num"] = IntOf(*set, "user_get_num") - IntOf(*set, "min_claim_num");
    (*set)["claim_prize_num"] = IntOf(*set, "claim_prize_num") + 1;
    const std::string type = set->value("award_type", std::string());
    Json& left = w["todayPrize"];
    if (left.contains(type)) left[type] = std::max(0, IntOf(left, type.c_str()) - 1);
    ctx.MarkChanged();
    Json data;
    data["fragment"] = w["fragment"];
    data["award_type"] = type;
    return data;
}

}  // namespace

Json& WelfareState(Json& account, int64_t now) {
    const std::string today = ServerDay(now);
    // The result points into account's vector of members: adding another key to account while
    // holding it may leave it dangling.
    Json& w = account["welfare"];
    if (!w.is_object()) w = NewWelfare(today);
    // Any different day triggers the reset, an earlier one too if the clock goes back. Sign-in
    // progress, fragments and video_count are kept.
    if (w.value("day", std::string()) != today) {
        w["day"] = today;
        for (auto& t : w["tasks"])
            if (t.value("task_type", std::string()) == "daily") t["user_current_num"] = 0;
        w["hot"]["today_do_cnt"] = 0;
        w["todayPrize"] = TodayPrize();
    }
    return w;
}

// Only the claim takes a body. Sign-in, do-task and get-hot change the state although they are GET
// routes.
void InstallWelfareRoutes(RouteTable& table) {
    table.Add({"GET", kWelfareInfoPath, BodyKind::None, QueryInfo});
    table.Add({"GET", kWelfareSignInPath, BodyKind::None, SignIn});
    table.Add({"GET", kWelfareDoTaskPath, BodyKind::None, DoTask});
    table.Add({"GET", kWelfareQueryHotPath, BodyKind::None, QueryHot});
    table.Add({"GET", kWelfareGetHotPath, BodyKind::None, GetHot});
    table.Add({"POST", kWelfareClaimPropPath, BodyKind::JsonObject, ClaimProp});
}

}  // namespace sim::server
