// The red-packet routes of the local game server.

#include "sim/server/RedPacketRoutes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"

namespace sim::server {

namespace {

using Json = nlohmann::ordered_json;

// A missing key, a fraction or text counts as the default, so handlers can read a damaged record
// without throwing.
int IntOf(const Json& object, const char* key, int def = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : def;
}

// An optional boolean of the body: false when missing or null, refused when of another kind.
bool OptionalBool(RouteContext& ctx, const char* field) {
    const nlohmann::json* v = ctx.Find(field);
    if (!v) return false;
    if (!v->is_boolean())
        throw RouteError(kBadRequest, Envelope::Message(kBadRequest) + ": " + field + " (bool)");
    return v->get<bool>();
}

// The account's common information brought up to the server's day, and its sub-record `kind`.
Json& Info(RouteContext& ctx) {
    // The handlers here reach the common information through this function, so a claim is judged
    // after the refresh to the current day. The result refers into the account's state, and writes
    // to it are writes to the account.
    auto& state = ctx.State();
    RefreshDaily(state, ctx.Now());
    auto& info = state["common_info"];
    if (!info.is_object()) throw RouteError(kInternal, Envelope::Message(kInternal));
    return info;
}

// A record that is missing or no object is answered as an activity that is switched off, not as a
// server error.
Json& Part(Json& info, const char* kind) {
    auto it = info.find(kind);
    if (it == info.end() || !it->is_object()) throw RouteError(kRedPacketActivityOff, "活动未开启");
    return *it;
}

// Adds `fen` to the balance and answers it.
int Credit(RouteContext& ctx, int fen) {
    // Claims call this after their checks, since nothing here can refuse. It also marks the state
    // as changed, so they need not do so, even where fen is 0.
    auto& state = ctx.State();
    int balance = IntOf(state, "cash_fen") + fen;
    state["cash_fen"] = balance;
    ctx.MarkChanged();
    return balance;
}

int Doubled(int amount, bool isDouble) {
    return isDouble ? amount * 2 : amount;
}

Json QueryCommonInfo(RouteContext& ctx) {
    // A copy, so the uid set below goes into the answer and not into the stored record.
    Json info = Info(ctx);
    // Even this query can alter the account, because the refresh may have started a new sign-in
    // period or reset the bubbles.
    ctx.MarkChanged();
    info["uid"] = ctx.Uid();
    return info;
}

// Worker-level, floor and floor-stage rewards: one row each, taken once.
Json UnlockReward(RouteContext& ctx, const char* kind, bool halveAllowed) {
    // The refusals all come before the first write, so a refused claim leaves the row, the total
    // and the balance as they were.
    int key = static_cast<int>(ctx.RequireInt("unlock_num"));
    bool isDouble = OptionalBool(ctx, "is_double");
    // For the floor kinds is_halve is not even read, so sending it has no effect there.
    bool isHalve = halveAllowed && OptionalBool(ctx, "is_halve");
    Json& activity = Part(Info(ctx), kind);
    if (!activity.value("enable", false)) throw RouteError(kRedPacketActivityOff, "活动未开启");
    Json* row = nullptr;
    if (activity.contains("reward_list") && activity["reward_list"].is_array())
        for (auto& r : activity["reward_list"])
            if (r.is_object() && IntOf(r, "unlock_num", -1) == key) {
                row = &r;
                break;
            }
    if (!row) throw RouteError(kRedPacketNoReward, "没有这个红包");
    if (IntOf(*row, "user_get_amount") != 0) throw RouteError(kRedPacketClaimed, "红包已领取");
    int credit = Doubled(IntOf(*row, "amount"), isDouble);
    // Halving follows doubling, so both flags together give the plain amount: 29 becomes 58, then
    // 29. Halved alone it is 14. The floor of 1 keeps the credit from being 0, which would leave
    // the row looking unclaimed.
    if (isHalve) credit = std::max(1, credit / 2);
    int taken = IntOf(activity, "total_user_get_amount");
    int cap = IntOf(activity, "max_user_get_amount");
    // A claim that does not fit is refused whole, not cut down: at 49950 taken of 50000, 50 still
    // passes and 51 does not. A cap of 0 or a missing one means no limit.
    if (cap > 0 && taken + credit > cap) throw RouteError(kRedPacketLimit, "红包已领完");
    (*row)["user_get_amount"] = credit;
    activity["total_user_get_amount"] = taken + credit;
    Json data;
    // amount is the new balance, while incr_amount is what this claim added.
    data["amount"] = Credit(ctx, credit);
    data["incr_amount"] = credit;
    return data;
}

Json UnlockWorker(RouteContext& ctx) {
    return UnlockReward(ctx, "unlock_worker", true);
}
Json UnlockFloor(RouteContext& ctx) {
    return UnlockReward(ctx, "unlock_floor", false);
}
Json UnlockFloorV2(RouteContext& ctx) {
    return UnlockReward(ctx, "unlock_floor_v2", false);
}

// got_award stores the credited sum and so also marks the award as taken: 1880, or 3760 when
// doubled.
Json NewUserAward(RouteContext& ctx) {
    bool isDouble = OptionalBool(ctx, "is_double");
    Json& award = Part(Info(ctx), "new_user_award");
    if (IntOf(award, "got_award") != 0) throw RouteError(kRedPacketClaimed, "新人红包已领取");
    int credit = Doubled(IntOf(award, "amount"), isDouble);
    award["got_award"] = credit;
    Json data;
    data["current_amount"] = Credit(ctx, credit);
    data["incr_amount"] = credit;
    return data;
}

// The client names the day, which lets one route serve both today's sign-in and the make-up of a
// missed day.
Json SignIn(RouteContext& ctx) {
    std::string day = ctx.RequireString("day");
    bool isDouble = OptionalBool(ctx, "is_double");
    Json& signIn = Part(Info(ctx), "sign_in");
    Json* found = nullptr;
    if (signIn.contains("sign_in_days") && signIn["sign_in_days"].is_array())
        for (auto& d : signIn["sign_in_days"])
            if (d.is_object() && d.value("day", std::string()) == day) {
                found = &d;
                break;
            }
    if (!found) throw RouteError(kRedPacketNoReward, "没有这一天的签到");
    int status = IntOf(*found, "status", 3);
    if (status == 2) throw RouteError(kRedPacketClaimed, "今日已签到");
    // Today (0) and missed days (1) may be signed; a day to come, or one whose status cannot be
    // read, is refused.
    if (status != 0 && status != 1) throw RouteError(kRedPacketNotSignable, "还不能签到");
    // A coin day (amount 0) credits no cash: its coins are the game's.
    int credit = Doubled(IntOf(*found, "amount"), isDouble);
    (*found)["status"] = 2;
    signIn["total_num"] = IntOf(signIn, "total_num") + 1;
    // Has to follow the status change, because the recount reads the statuses; continuous_num is
    // read for the answer only after it.
    RecountSignInRun(ctx.State());
    Json data;
    // Called on a coin day too: it adds 0 and still gives the balance to answer.
    data["current_amount"] = Credit(ctx, credit);
    data["incr_amount"] = credit;
    data["period_num"] = IntOf(signIn, "period_num");
    data["total_num"] = IntOf(signIn, "total_num");
    data["continuous_num"] = IntOf(signIn, "continuous_num");
    return data;
}

Json Bubble(RouteContext& ctx) {
    Json& bubble = Part(Info(ctx), "bubble_award");
    int today = IntOf(bubble, "today_num");
    int total = IntOf(bubble, "total_num");
    // Unlike the cap in UnlockReward, a missing maximum reads as 0 and refuses the claim. A fresh
    // account, at 20 a day and 500 in total, can collect for 25 full days.
    if (today >= IntOf(bubble, "day_max_num") || total >= IntOf(bubble, "total_max_num"))
        throw RouteError(kRedPacketLimit, "今日红包已领完");
    bubble["today_num"] = today + 1;
    bubble["total_num"] = total + 1;
    Json data;
    data["current_amount"] = Credit(ctx, kBubbleFen);
    data["incr_amount"] = kBubbleFen;
    data["today_num"] = today + 1;
    data["total_num"] = total + 1;
    return data;
}

// The account's countdown slots of the server day: {"day", "num" (slots paid), "last" (unix seconds of
// the last payment)}, started afresh on a new day.
Json& CountdownSlots(RouteContext& ctx) {
    // Kept beside common_info, not in it, so QueryCommonInfo does not send it to the client.
    // operator[] makes a null on first use, which the test below replaces with a fresh record.
    Json& slots = ctx.State()["countdown"];
    const std::string today = ctx.Today();
    auto day = slots.is_object() ? slots.find("day") : slots.end();
    if (!slots.is_object() || day == slots.end() || !day->is_string() || day->get<std::string>() != today)
        slots = Json{{"day", today}, {"num", 0}, {"last", 0}};
    return slots;
}

// The device paces the countdown packet (three a day, 60, 180 and 300 s of play apart), so each of the
// day's slots pays once: a claim sooner than the wait since the last payment is that slot again.
void TakeCountdownSlot(RouteContext& ctx) {
    Json& slots = CountdownSlots(ctx);
    const int num = IntOf(slots, "num");
    // Besides ending the day's claims, this keeps num inside kCountdownWaits for the lookup below.
    if (num >= kCountdownPerDay) throw RouteError(kRedPacketLimit, "今日红包已领完");
    auto last = slots.find("last");
    const int64_t lastPaid = last != slots.end() && last->is_number_integer() ? last->get<int64_t>() : 0;
    // The first slot of a day needs no wait. If it is paid at second 1000, the second is refused
    // at 1179 and pays from 1180; the third then has to wait 300 more.
    if (num > 0 && ctx.Now() - lastPaid < kCountdownWaits[num])
        throw RouteError(kRedPacketClaimed, "红包已领取");
    slots["num"] = num + 1;
    slots["last"] = ctx.Now();
}

// Rain, countdown, energy, gift and free box: capped in total, a fixed amount each.
RouteHandler Capped(const char* kind, int fen) {
    // The handler outlives this call, so it holds copies of both values. kind is only a pointer
    // and must name text that lasts as long as the table, as the string literals passed below do.
    return [kind, fen](RouteContext& ctx) {
        Json& record = Part(Info(ctx), kind);
        int total = IntOf(record, "total_num");
        if (total >= IntOf(record, "total_max_num")) throw RouteError(kRedPacketLimit, "红包已领完");
        // Comparing as string_view compares the text, not the pointers. The total cap is tested
        // first, so a claim refused there does not use up a slot of the day.
        if (std::string_view(kind) == "gift_rain_s1") TakeCountdownSlot(ctx);
        record["total_num"] = total + 1;
        Json data;
        data["current_amount"] = Credit(ctx, fen);
        data["incr_amount"] = fen;
        data["total_num"] = total + 1;
        return data;
    };
}

}  // namespace

// Kinds with a fixed amount share the Capped factory and differ in record and fen. The handlers
// registered with BodyKind::None read nothing from the body.
void InstallRedPacketRoutes(RouteTable& table) {
    table.Add({"POST", kCommonInfoPath, BodyKind::None, QueryCommonInfo});
    table.Add({"POST", kUnlockWorkerPath, BodyKind::JsonObject, UnlockWorker});
    table.Add({"POST", kUnlockFloorPath, BodyKind::JsonObject, UnlockFloor});
    table.Add({"POST", kUnlockFloorV2Path, BodyKind::JsonObject, UnlockFloorV2});
    table.Add({"POST", kNewUserAwardPath, BodyKind::JsonObject, NewUserAward});
    table.Add({"POST", kSignInPath, BodyKind::JsonObject, SignIn});
    table.Add({"POST", kGiftRainPath, BodyKind::None, Capped("gift_rain", kRainFen)});
    table.Add({"POST", kBubblePath, BodyKind::JsonObject, Bubble});
    // This record name also switches on the slot rule inside Capped, so the two literals have to
    // stay the same.
    table.Add({"POST", kCountdownPath, BodyKind::JsonObject, Capped("gift_rain_s1", kCountdownFen)});
    table.Add({"POST", kEnergyPath, BodyKind::JsonObject, Capped("gift_rain_s2", kEnergyFen)});
    table.Add({"POST", kGiftPath, BodyKind::JsonObject, Capped("gift_rain_s3", kGiftFen)});
    table.Add({"POST", kFreeBoxPath, BodyKind::JsonObject, Capped("gift_rain_s4", kFreeBoxFen)});
}

}  // namespace sim::server
