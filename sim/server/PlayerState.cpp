/*
 * Builds the JSON state of a new account, keeps its day-bound parts in step with the server day,
 * and replaces values of the wrong kind. Days are held as zero-padded year-month-day text, so
 * comparing the text compares the days; arithmetic goes through day numbers and back. RefreshDaily
 * has to run before a sign-in is judged or recounted, because it sets the status and is_today
 * values that RecountSignInRun walks over. The two share sign_in_carry, the run brought over from
 * the period before.
 */
#include "sim/server/PlayerState.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/core/Clock.h"
#include "sim/server/CashProfitRoutes.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/LotteryRoutes.h"
#include "sim/server/WelfareRoutes.h"

namespace sim::server {

namespace {

// China keeps no daylight saving time, so one fixed offset in seconds serves the whole year.
constexpr int64_t kChinaOffset = 8 * 3600;
constexpr int kWeekDays = 7;
// Fen paid by each day of a sign-in week; 0 marks a day that pays coins.
constexpr int kSignInAmounts[kWeekDays] = {30, 0, 50, 0, 80, 0, 188};

// Turns a day number into text, day 0 being the first day of 1970. The zero padding matters:
// RefreshSignIn compares these texts with < and >.
std::string DayText(int64_t daysSinceEpoch) {
    engine::DateTime dt = engine::Clock::ToUtc(daysSinceEpoch * 86400);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", dt.year, dt.month, dt.day);
    return buffer;
}

// Writes daysSinceEpoch only when it returns true; on false the caller's value stays as it was.
bool ReadDay(const std::string& day, int64_t& daysSinceEpoch) {
    int y = 0, m = 0, d = 0;
    // The length is tested as well because sscanf alone would accept text that goes on after the
    // day.
    if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return false;
    // The month is checked first, so DaysInMonth is asked only about months 1 to 12.
    if (m < 1 || m > 12 || d < 1 || d > engine::Clock::DaysInMonth(y, m)) return false;
    daysSinceEpoch = engine::Clock::DaysFromCivil(y, m, d);
    return true;
}

// One row of a reward_list. user_get_amount is both the sum paid and the taken mark: 0 means the
// row is still open.
nlohmann::ordered_json Reward(int unlockNum, int amount) {
    nlohmann::ordered_json r;
    r["unlock_num"] = unlockNum;
    r["enable_double"] = true;
    r["amount"] = amount;
    r["user_get_amount"] = 0;
    return r;
}

// Wraps rows with a cap in fen over the whole list. The fresh floor rows add up to 8100, or 16200
// with each one doubled, so they stay below 50000.
nlohmann::ordered_json Activity(nlohmann::ordered_json rewards) {
    nlohmann::ordered_json a;
    a["enable"] = true;
    a["max_user_get_amount"] = 50000;
    a["total_user_get_amount"] = 0;
    a["reward_list"] = std::move(rewards);
    return a;
}

// A lifetime counter without a daily part: RefreshDaily does not touch it, so total_num is not set
// back on a new day.
nlohmann::ordered_json Capped(int totalMax) {
    nlohmann::ordered_json c;
    c["total_max_num"] = totalMax;
    c["total_num"] = 0;
    return c;
}

nlohmann::ordered_json SignInWeek(const std::string& startDay) {
    nlohmann::ordered_json days = nlohmann::ordered_json::array();
    for (int i = 0; i < kWeekDays; ++i) {
        nlohmann::ordered_json d;
        d["amount"] = kSignInAmounts[i];
        d["day"] = DayAfter(startDay, i);
        d["is_today"] = false;
        // Status 3 is a day still to come. RefreshSignIn turns today into 0 (open) and unsigned
        // past days into 1 (missed); 2 is a signed day.
        d["status"] = 3;
        days.push_back(std::move(d));
    }
    return days;
}

// True when a new period started.
bool RefreshSignIn(nlohmann::ordered_json& signIn, const std::string& today) {
    auto& days = signIn["sign_in_days"];
    if (!days.is_array() || days.empty() || !days.back().contains("day") || !days.back()["day"].is_string())
        return false;
    bool newPeriod = false;
    // Taken as a copy, since days is overwritten when a new period starts.
    std::string lastDay = days.back()["day"].get<std::string>();
    if (today > lastDay) {
        // The period is over: a new week starts today; the run goes on only when yesterday was signed.
        bool yesterdaySigned = lastDay == DayAfter(today, -1) && days.back().value("status", 0) == 2;
        // yesterdaySigned is worked out before days is replaced. If the week ended on the 7th and
        // that day was signed, a refresh on the 8th keeps the run, while one on the 9th sets it to
        // 0, because the 8th went by unsigned.
        signIn["period_num"] = signIn.value("period_num", 0) + 1;
        if (!yesterdaySigned) signIn["continuous_num"] = 0;
        signIn["sign_in_start_day"] = today;
        // The new week begins today, not on the day after the old one, so days the player stayed
        // away in between belong to no period.
        days = SignInWeek(today);
        newPeriod = true;
    }
    for (auto& d : days) {
        std::string day = d.value("day", std::string());
        int status = d.value("status", 3);
        d["is_today"] = day == today;
        // A signed day keeps its status whatever the date; only its is_today flag is renewed.
        if (status == 2) continue;
        d["status"] = day < today ? 1 : day == today ? 0 : 3;
    }
    signIn["today"] = today;
    return newPeriod;
}

}  // namespace

std::string ServerDay(int64_t unixSeconds) {
    int64_t local = unixSeconds + kChinaOffset;
    // Division in C++ rounds toward zero, so negative times are shifted to round down: local -1
    // gives (-1 - 86399) / 86400 = -1, the day before day 0, where plain division would give 0.
    int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    return DayText(days);
}

std::string DayAfter(const std::string& day, int days) {
    int64_t n = 0;
    // Unreadable text comes back unchanged, so callers get no error to handle.
    if (!ReadDay(day, n)) return day;
    return DayText(n + days);
}

nlohmann::ordered_json NewPlayerState(const std::string& uid, int64_t now) {
    const std::string today = ServerDay(now);

    nlohmann::ordered_json floors = nlohmann::ordered_json::array();
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    for (int floor = 1; floor <= 30; ++floor) {
        // Floor 1 pays 50 and each floor up to 10 adds 20, reaching 230; from there each adds 10,
        // so floor 11 pays 240 and floor 30 pays 430.
        floors.push_back(Reward(floor, floor <= 10 ? 50 + 20 * (floor - 1) : 230 + 10 * (floor - 10)));
        // The stage key packs both numbers: floor 3, stage 2 is 32 and pays 20 + 15 = 35.
        // ReachedFloors divides by 10 to get the floor back, so the two must change together.
        for (int stage = 1; stage <= 2; ++stage) stages.push_back(Reward(floor * 10 + stage, 20 + 5 * floor));
    }
    nlohmann::ordered_json workers = nlohmann::ordered_json::array();
    for (int level = 2; level <= 40; ++level) {
        workers.push_back(Reward(level, 20 + 3 * level));
        // The packets of levels 3 and 5 lead to the withdraw page and pay without a video.
        if (level == 3 || level == 5) workers.back()["enable_double"] = false;
    }

    nlohmann::ordered_json newUser;
    newUser["amount"] = 1880;
    newUser["got_award"] = 0;

    nlohmann::ordered_json bubble;
    bubble["day_max_num"] = 20;
    bubble["today_num"] = 0;
    bubble["total_max_num"] = 500;
    bubble["total_num"] = 0;

    nlohmann::ordered_json signIn;
    signIn["continuous_num"] = 0;
    signIn["period_num"] = 1;
    signIn["sign_in_days"] = SignInWeek(today);
    signIn["sign_in_start_day"] = today;
    signIn["today"] = today;
    signIn["total_num"] = 0;
    // SignInWeek marks the whole week as still to come; this opens the first day, so a new account
    // can sign in at once.
    RefreshSignIn(signIn, today);

    nlohmann::ordered_json info;
    info["uid"] = uid;
    info["version"] = "1";
    info["unlock_floor"] = Activity(std::move(floors));
    info["unlock_floor_v2"] = Activity(std::move(stages));
    info["unlock_worker"] = Activity(std::move(workers));
    info["new_user_award"] = std::move(newUser);
    info["bubble_award"] = std::move(bubble);
    info["gift_rain_s1"] = Capped(100);
    info["gift_rain_s2"] = Capped(100);
    info["gift_rain_s3"] = Capped(50);
    info["gift_rain_s4"] = Capped(50);
    info["sign_in"] = std::move(signIn);
    info["gift_rain"] = Capped(200);

    nlohmann::ordered_json state;
    state["created_at"] = now;
    state["cash_fen"] = 0;
    state["personal_open"] = true;
    state["basic_info_reports"] = 0;
    state["feedback"] = nlohmann::ordered_json::array();
    state["bubble_day"] = today;
    state["sign_in_carry"] = 0;
    state["floors_reported"] = 0;
    state["common_info"] = std::move(info);
    return state;
}

void CountFloorReport(nlohmann::ordered_json& state) {
    auto it = state.find("floors_reported");
    // A missing or non-integer count starts again from 0 instead of throwing.
    int64_t n = it != state.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
    state["floors_reported"] = n + 1;
}

int ReachedFloors(const nlohmann::ordered_json& state) {
    int64_t reached = 0;
    if (auto it = state.find("floors_reported"); it != state.end() && it->is_number_integer())
        reached = it->get<int64_t>();
    auto info = state.find("common_info");
    if (info == state.end() || !info->is_object()) return static_cast<int>(reached);
    // Floor rows are keyed by the floor, stage rows by floor × 10 + stage.
    for (auto [kind, divisor] : {std::pair{"unlock_floor", 1}, std::pair{"unlock_floor_v2", 10}}) {
        auto activity = info->find(kind);
        if (activity == info->end() || !activity->is_object()) continue;
        auto rows = activity->find("reward_list");
        if (rows == activity->end() || !rows->is_array()) continue;
        for (const auto& row : *rows) {
            if (!row.is_object()) continue;
            auto key = row.find("unlock_num");
            auto taken = row.find("user_get_amount");
            // Only rows with a nonzero sum taken count. The sum may be a fraction, but the key has
            // to be an integer because it is divided below.
            if (key == row.end() || !key->is_number_integer() || taken == row.end() || !taken->is_number() ||
                taken->get<double>() == 0)
                continue;
            // A taken stage row 52 gives 52 / 10 = 5, so one stage is enough to count its floor.
            reached = std::max<int64_t>(reached, key->get<int64_t>() / divisor);
        }
    }
    return static_cast<int>(std::min<int64_t>(reached, std::numeric_limits<int>::max()));
}

namespace {

// Integers and fractions are one kind: a number read back from a file may have either form.
const char* KindOf(const nlohmann::ordered_json& v) {
    // Callers wrap the result in std::string before comparing, since comparing two const char*
    // would compare addresses.
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "text";
    if (v.is_array()) return "a list";
    return "an object";
}

// The value as a refusal quotes it.
std::string Quoted(const nlohmann::ordered_json& v) {
    // The replace handler matters: by default dump throws on invalid UTF-8, and the refusal of a
    // bad value would itself fail.
    std::string text = v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 60) + "…" : text;
}

}  // namespace

std::vector<std::string> RefuseMalformedState(nlohmann::ordered_json& state, int64_t now) {
    std::vector<std::string> refused;
    if (!state.is_object()) return refused;
    auto refuse = [&refused](const std::string& what, const nlohmann::ordered_json& value,
                             const std::string& why) {
        refused.push_back(what + " " + Quoted(value) + " " + why);
    };

    if (auto cash = state.find("cash_fen"); cash != state.end()) {
        constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
        // An unsigned number is compared as unsigned, so a huge one is not first converted to a
        // signed value. A fraction is refused even when whole, such as 12.0, because it is not
        // stored as an integer.
        bool balance = cash->is_number_unsigned() ? cash->get<uint64_t>() <= uint64_t(kMost)
                       : cash->is_number_integer()
                           ? cash->get<int64_t>() >= 0 && cash->get<int64_t>() <= kMost
                           : false;
        if (!balance) {
            // The refusal is recorded before the value is overwritten, as its text quotes the old
            // one.
            refuse("cash_fen", *cash, "is no balance; it is set to 0");
            *cash = 0;
        }
    }
    if (auto openid = state.find("wx_openid"); openid != state.end() && !openid->is_string()) {
        refuse("wx_openid", *openid, "is no openid; it is removed (the player binds WeChat again)");
        state.erase(openid);
    }

    // Every part as a fresh account has it.
    nlohmann::ordered_json fresh = NewPlayerState("", now);
    // LotteryState makes its part in the fresh account when missing, which gives the loop below a
    // model to compare with.
    LotteryState(fresh, now);
    WelfareState(fresh, now);
    CashState(fresh, now);
    CashProfitState(fresh, now);
    // The walk follows the fresh account's keys, so a key that only the checked state has is left
    // as it is.
    for (const auto& [key, model] : fresh.items()) {
        if (key == "cash_fen") continue;
        auto part = state.find(key);
        // A missing part is not added here, and a null model sets no kind to hold to.
        if (part == state.end() || model.is_null()) continue;
        if (std::string(KindOf(*part)) != KindOf(model)) {
            refuse(
                key, *part,
                std::string("is ") + KindOf(*part) + ", not " + KindOf(model) + "; a new account's is used");
            *part = model;
            // The part is now a fresh one, so its fields need no check.
            continue;
        }
        // Lists are compared by kind only; their elements are not looked at.
        if (!model.is_object()) continue;
        for (const auto& [field, fieldModel] : model.items()) {
            auto value = part->find(field);
            if (value == part->end() || fieldModel.is_null()) continue;
            if (std::string(KindOf(*value)) == KindOf(fieldModel)) continue;
            refuse(key + "." + field, *value,
                   std::string("is ") + KindOf(*value) + ", not " + KindOf(fieldModel) +
                       "; a new account's is used");
            *value = fieldModel;
        }
    }
    return refused;
}

void RefreshDaily(nlohmann::ordered_json& state, int64_t now) {
    const std::string today = ServerDay(now);
    // contains is asked first because operator[] on a non-const object would insert a null under a
    // missing key.
    if (!state.contains("common_info") || !state["common_info"].is_object()) return;
    auto& info = state["common_info"];
    if (info.contains("sign_in") && info["sign_in"].is_object()) {
        // A run that went on into the new period counts on from what it was.
        auto& signIn = info["sign_in"];
        // Runs after RefreshSignIn has dropped a broken run, so the carry is either the full run
        // so far or 0.
        if (RefreshSignIn(signIn, today)) state["sign_in_carry"] = signIn.value("continuous_num", 0);
        // A day missed inside the period ends the run (a make-up sign-in recounts it).
        const auto& days = signIn["sign_in_days"];
        // Starts at 1 because each day is compared with the one before it. On the first day of a
        // period, RefreshSignIn has already settled whether the run goes on.
        for (size_t i = 1; i < days.size(); ++i) {
            if (!days[i].is_object() || !days[i].value("is_today", false)) continue;
            auto signedDay = [](const nlohmann::ordered_json& d) {
                return d.is_object() && d.value("status", 0) == 2;
            };
            // Today being unsigned does not end the run while yesterday is signed: the player
            // still has the rest of the day.
            if (!signedDay(days[i]) && !signedDay(days[i - 1])) signIn["continuous_num"] = 0;
            break;
        }
    }
    // Any other day resets the count, an earlier one too, should the clock be set back. total_num
    // goes on counting.
    if (state.value("bubble_day", std::string()) != today) {
        state["bubble_day"] = today;
        if (info.contains("bubble_award") && info["bubble_award"].is_object())
            info["bubble_award"]["today_num"] = 0;
    }
}

// Counts from the statuses instead of adding one, so a make-up sign-in can join two runs: with
// days 1, 2 and 4 signed and today day 4, signing day 3 turns a run of 1 into 4, plus the carry.
void RecountSignInRun(nlohmann::ordered_json& state) {
    if (!state.contains("common_info") || !state["common_info"].is_object()) return;
    auto& info = state["common_info"];
    if (!info.contains("sign_in") || !info["sign_in"].is_object()) return;
    auto& signIn = info["sign_in"];
    const auto& days = signIn["sign_in_days"];
    if (!days.is_array()) return;
    int today = -1;
    for (size_t i = 0; i < days.size(); ++i)
        if (days[i].is_object() && days[i].value("is_today", false)) today = static_cast<int>(i);
    // No day is flagged as today, so there is no end to count back from and the stored run stays.
    if (today < 0) return;
    auto isSigned = [&days](int i) { return days[i].is_object() && days[i].value("status", 0) == 2; };
    // May be -1 when today is the unsigned first day; the loop is then skipped and the carry alone
    // is the run.
    int i = isSigned(today) ? today : today - 1;
    int run = 0;
    while (i >= 0 && isSigned(i)) {
        ++run;
        --i;
    }
    // Reaching -1 means no gap back to the period's start. After a fully signed first week the
    // carry is 7, so signing day 1 of the next gives 1 + 7 = 8.
    if (i < 0) run += state.value("sign_in_carry", 0);
    signIn["continuous_num"] = run;
}

}  // namespace sim::server
