// The profit-cat routes of the local game server.

#include "sim/server/CashProfitRoutes.h"

#include <algorithm>
#include <array>
#include <string>

#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"

namespace sim::server {

namespace {

using Json = nlohmann::ordered_json;

// Answers the five profit-cat requests from one JSON record inside the account. A handler first
// gets that record from CashProfitState, which fills in missing parts and does the change of day,
// then checks the request, changes the record, calls MarkChanged and returns the answer's data.
// Refusals leave as RouteError before the handler's own changes. Task reports fill user_exp and
// draws collect cats; Convert spends either one and raises user_get_num, and that count makes
// CashProfitState pay a dividend into cash_fen, the balance LimitAward also pays into.
const std::array<const char*, 5> kCatTypes = {"xu", "chang", "ma", "he", "zheng"};
// Pairs with kCatTypes by index: Cats sends both from the same position, so the two lists must
// keep the same order and length.
const std::array<const char*, 5> kCatNames = {"徐工", "常工", "马工", "何工", "郑工"};

// A missing key and a value that is not a number both give the default, so callers need no check
// of their own; a fractional number loses its fraction.
int IntOf(const Json& object, const char* key, int def = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<int>() : def;
}

// Two limits work together: perDay caps the reports of one server day, maxExp the progress the
// task may add until the next conversion by progress.
Json Task(const char* id, int addExp, int perDay, int maxExp) {
    Json t;
    t["current_add_exp"] = 0;
    t["max_add_exp"] = maxExp;
    t["max_do_num"] = perDay;
    t["prize_id"] = 0;
    t["task_id"] = id;
    t["today_do_num"] = 0;
    t["add_exp"] = addExp;
    return t;
}

// The maxima add up to 16000, so a full bar of 10000 does not need every task. For example
// cat_watch_ad gives at most 10 * 100 = 1000 a day and reaches its 3000 on the third day.
Json DefaultTasks() {
    Json tasks = Json::array();
    tasks.push_back(Task("cat_use_app", 300, 1, 3000));
    tasks.push_back(Task("cat_watch_ad", 100, 10, 3000));
    tasks.push_back(Task("cat_new_floor", 300, 5, 3000));
    tasks.push_back(Task("cat_new_worker", 300, 5, 3000));
    tasks.push_back(Task("cat_new_title", 200, 5, 2000));
    tasks.push_back(Task("cat_do_task", 100, 5, 2000));
    return tasks;
}

// A conversion starts up to max_award_day payments of award_today_amount fen, here 30 * 88 = 2640
// fen in all.
Json DefaultDetail() {
    Json d;
    d["award_today_amount"] = 88;
    d["award_day_num"] = 0;
    d["current_profit_cat_num"] = 1260;
    d["total_profit_cat_num"] = 5000;
    d["user_get_num"] = 0;
    d["max_award_day"] = 30;
    d["award_total_amount"] = 0;
    return d;
}

// "award" is the claimed flag: LimitAward sets it to true with the payment and refuses the level
// from then on.
Json Level(int level, int amount, int minute) {
    Json l;
    l["level"] = level;
    l["amount"] = amount;
    l["minute"] = minute;
    l["award"] = false;
    return l;
}

Json DefaultLevels() {
    Json levels = Json::array();
    levels.push_back(Level(3, 30, 5));
    levels.push_back(Level(6, 50, 10));
    levels.push_back(Level(10, 100, 20));
    return levels;
}

// Works on a copy, since "add_exp" must stay in the stored task, where DoTask reads it.
Json TaskForAnswer(const Json& task) {
    Json out = task;
    out.erase("add_exp");
    return out;
}

// Lists all types, with 0 for those not owned. The record must come from CashProfitState: it is
// const here, so indexing cannot create a missing "compound_cats".
Json Cats(const Json& p) {
    Json cats = Json::array();
    for (size_t i = 0; i < kCatTypes.size(); ++i) {
        Json c;
        c["cat_type"] = kCatTypes[i];
        c["get_num"] = IntOf(p["compound_cats"], kCatTypes[i]);
        c["image"] = "";
        c["name"] = kCatNames[i];
        cats.push_back(std::move(c));
    }
    return cats;
}

// Returns a reference into the stored array, so what DoTask writes through it is the account's own
// state. An unknown id throws and never returns.
Json& FindTask(Json& p, const std::string& id) {
    for (auto& t : p["tasks"])
        if (t.value("task_id", std::string()) == id) return t;
    throw RouteError(kBadRequest, "未知的任务: " + id);
}

Json QueryInfo(RouteContext& ctx) {
    Json& p = CashProfitState(ctx.State(), ctx.Now());
    // Even this query may have changed the account, because CashProfitState creates missing parts
    // and does the change of day.
    ctx.MarkChanged();
    Json tasks = Json::array();
    for (const auto& t : p["tasks"]) tasks.push_back(TaskForAnswer(t));
    Json limit;
    limit["level_award"] = p["level_award"];
    Json data;
    data["user_exp"] = p["user_exp"];
    data["uid"] = ctx.Uid();
    data["profit_cat"] = p["detail"];
    data["tasks"] = std::move(tasks);
    data["compound_cats"] = Cats(p);
    data["time_limit_profit_cat"] = std::move(limit);
    return data;
}

Json DoTask(RouteContext& ctx) {
    std::string id = ctx.RequireString("task_id");
    Json& p = CashProfitState(ctx.State(), ctx.Now());
    Json& task = FindTask(p, id);
    const int current = IntOf(task, "current_add_exp");
    const int maxExp = IntOf(task, "max_add_exp");
    const int today = IntOf(task, "today_do_num");
    // Either limit ends the task, and the check stands before the first write, so a refused report
    // counts nowhere.
    if (current >= maxExp || today >= IntOf(task, "max_do_num"))
        throw RouteError(kProfitTaskDone, "任务已完成");
    // The last report is cut to what the task has left: at 2900 of 3000 a report worth 300 adds
    // 100.
    const int add = std::min(IntOf(task, "add_exp"), maxExp - current);
    // The bar stops at full: 9900 + 300 gives 10000. The task's own progress still moves by the
    // whole addition.
    const int exp = std::min(kFullUserExp, IntOf(p, "user_exp") + add);
    task["current_add_exp"] = current + add;
    task["today_do_num"] = today + 1;
    p["user_exp"] = exp;
    ctx.MarkChanged();
    Json data;
    data["user_exp"] = exp;
    data["prize"] = nullptr;
    data["task"] = TaskForAnswer(task);
    return data;
}

Json Compound(RouteContext& ctx) {
    Json& p = CashProfitState(ctx.State(), ctx.Now());
    // The count before this draw: it picks the prize below, while the prize's id is one higher, so
    // ids start at 1.
    const int draws = IntOf(p, "draws");
    p["draws"] = draws + 1;
    Json prize;
    prize["award_num"] = 1;
    prize["id"] = draws + 1;
    prize["image"] = "";
    prize["intro"] = "";
    // A prize set in advance is used for one draw and erased. The draw still counts, so it takes a
    // place in the regular sequence.
    if (p.contains("next_prize") && p["next_prize"].is_object()) {
        prize["kind"] = p["next_prize"].value("kind", std::string("coin"));
        prize["award_type"] = p["next_prize"].value("award_type", std::string());
        p.erase("next_prize");
    } else if (draws % 2 == 0) {
        // Every other draw gives a fu-cat, the types in turn.
        prize["kind"] = "cat";
        // Draws 0, 2, 4, 6 and 8 give indexes 0 to 4 and draw 10 starts again at 0, so the first
        // nine regular draws bring one cat of each type.
        prize["award_type"] = kCatTypes[(draws / 2) % kCatTypes.size()];
    } else {
        prize["kind"] = "coin";
        prize["award_type"] = "coin";
    }
    if (prize["kind"] == "cat") {
        std::string type = prize["award_type"];
        // Only a prize set in advance can carry a type outside the list; it is answered as it is
        // but adds no key to "compound_cats".
        if (std::find(kCatTypes.begin(), kCatTypes.end(), type) != kCatTypes.end())
            p["compound_cats"][type] = IntOf(p["compound_cats"], type.c_str()) + 1;
    }
    ctx.MarkChanged();
    Json data;
    // Built after the increase, so the counts already include the cat just drawn.
    data["compound_cats"] = Cats(p);
    data["prize"] = std::move(prize);
    return data;
}

Json Convert(RouteContext& ctx) {
    std::string source = ctx.RequireString("source");
    Json& p = CashProfitState(ctx.State(), ctx.Now());
    if (source == "user_exp") {
        if (IntOf(p, "user_exp") < kFullUserExp) throw RouteError(kProfitConvertRefused, "进度未满");
        p["user_exp"] = 0;
        // Frees the tasks to fill the next bar. Their today_do_num stays, so a task used up today
        // waits for the next server day.
        for (auto& t : p["tasks"]) t["current_add_exp"] = 0;
    } else if (source == "compound_cats") {
        // All types are checked before the next loop takes one of each; with a single loop, a
        // missing last type would refuse the request after the others were spent.
        for (const char* type : kCatTypes)
            if (IntOf(p["compound_cats"], type) <= 0) throw RouteError(kProfitConvertRefused, "分红工人不全");
        for (const char* type : kCatTypes) p["compound_cats"][type] = IntOf(p["compound_cats"], type) - 1;
    } else {
        throw RouteError(kBadRequest, "未知的来源: " + source);
    }
    Json& detail = p["detail"];
    detail["user_get_num"] = IntOf(detail, "user_get_num") + 1;
    detail["current_profit_cat_num"] = IntOf(detail, "current_profit_cat_num") + 1;
    // Restarts the dividend days: a conversion after 12 paid days gives 30 new ones, not 48.
    detail["award_day_num"] = 0;
    ctx.MarkChanged();
    return Json::object();
}

Json LimitAward(RouteContext& ctx) {
    const int level = static_cast<int>(ctx.RequireInt("level"));
    const bool doubled = ctx.RequireBool("enable_double");
    auto& account = ctx.State();
    Json& p = CashProfitState(account, ctx.Now());
    for (auto& award : p["level_award"]) {
        if (IntOf(award, "level") != level) continue;
        // Tested before the floors, so a claimed level reports "taken" whatever the account has
        // reached.
        if (award.value("award", false)) throw RouteError(kProfitAwardTaken, "奖励已领取");
        // As the game counts it: no floor, or one, is level 1.
        if (level > std::max(1, ReachedFloors(account)))
            throw RouteError(kProfitLevelNotReached, "楼层未达到");
        // In fen: level 6 pays 50, or 100 when doubled.
        const int paid = IntOf(award, "amount") * (doubled ? 2 : 1);
        award["award"] = true;
        account["cash_fen"] = account.value("cash_fen", 0) + paid;
        ctx.MarkChanged();
        Json data;
        data["award_amount"] = paid;
        data["current_amount"] = account["cash_fen"];
        data["level"] = level;
        return data;
    }
    throw RouteError(kProfitNoSuchLevel, "没有这个等级的奖励");
}

}  // namespace

// Can be called any number of times a day: parts of the right type are kept and the day block runs
// once per change of day. Defaults are stored in the account, so a later change to DefaultTasks or
// DefaultLevels does not reach accounts that already have these arrays.
Json& CashProfitState(Json& account, int64_t now) {
    Json& p = account["profit_cat"];
    if (!p.is_object()) p = Json::object();
    if (!p.contains("user_exp")) p["user_exp"] = 0;
    if (!p["tasks"].is_array()) p["tasks"] = DefaultTasks();
    if (!p["detail"].is_object()) p["detail"] = DefaultDetail();
    if (!p["compound_cats"].is_object()) p["compound_cats"] = Json::object();
    if (!p["level_award"].is_array()) p["level_award"] = DefaultLevels();
    const std::string today = ServerDay(now);
    if (p.value("day", std::string()) != today) {
        // Must be read before "day" is written on the next line. A record without a day has no
        // earlier day to be paid for.
        const bool firstDay = !p.contains("day");
        p["day"] = today;
        for (auto& t : p["tasks"]) t["today_do_num"] = 0;
        Json& d = p["detail"];
        // A building owned pays the day's dividend until its days are paid.
        if (!firstDay && IntOf(d, "user_get_num") > 0 &&
            IntOf(d, "award_day_num") < IntOf(d, "max_award_day")) {
            // One payment per change of day seen: after four days without a request the account
            // gets 88 fen once. The amount does not grow with user_get_num.
            const int amount = IntOf(d, "award_today_amount");
            d["award_day_num"] = IntOf(d, "award_day_num") + 1;
            d["award_total_amount"] = IntOf(d, "award_total_amount") + amount;
            account["cash_fen"] = account.value("cash_fen", 0) + amount;
        }
    }
    return p;
}

// Handlers that read fields with the Require calls are registered with a JSON object body, the
// other two with none.
void InstallCashProfitRoutes(RouteTable& table) {
    table.Add({"POST", kProfitInfoPath, BodyKind::None, QueryInfo});
    table.Add({"POST", kProfitDoTaskPath, BodyKind::JsonObject, DoTask});
    table.Add({"POST", kProfitCompoundPath, BodyKind::None, Compound});
    table.Add({"POST", kProfitConvertPath, BodyKind::JsonObject, Convert});
    table.Add({"POST", kProfitLimitAwardPath, BodyKind::JsonObject, LimitAward});
}

}  // namespace sim::server
