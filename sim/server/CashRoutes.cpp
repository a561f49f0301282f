// The withdraw routes of the local game server.

#include "sim/server/CashRoutes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include <openssl/rand.h>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "sim/android/CashCipher.h"
#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"

namespace sim::server {

namespace {

using Json = nlohmann::ordered_json;

// Runs the withdraw side of an account: info, task reports, the order list and the withdraw
// itself, over the record under "cash" and the balance in "cash_fen". Handlers get the record from
// CashState, which repairs it and resets the day's counters. Task reports raise active_score,
// which some options take as their price. A withdraw is decrypted, put through all checks and only
// then applied, leaving an order with status 0; the info and list requests later mark it paid once
// it is old enough.
constexpr int64_t kChinaOffset = 8 * 3600;
constexpr int64_t kOrderSettleSeconds = 60;  // an order is paid out a minute after it was made
// Only the default: CashState stores it as "account_day_max", and CheckWithdraw goes by the stored
// number.
constexpr int kAccountDayMax = 3;
// Beyond this many, ApplyWithdraw drops the oldest orders.
constexpr size_t kKeptOrders = 200;

// Per task id: reports counted a day and the active value each adds (hundredths).
struct TaskRule {
    int perDay;
    // Whole hundredths keep the sums exact: 150 stands for 1.50.
    int score;
};
// A task missing from this table is refused by DoCashTask. Ten watch_ad reports give 10 * 150 =
// 1500, that is 15.00; all tasks together give 48.00 a day, enough for an option priced at 30.
const std::map<std::string, TaskRule, std::less<>>& TaskRules() {
    static const std::map<std::string, TaskRule, std::less<>> rules = {
        {"daily_use_app", {1, 300}}, {"watch_ad", {10, 150}},       {"do_guide_task", {5, 100}},
        {"do_title_task", {5, 100}}, {"compound_worker", {20, 50}}, {"build_new_floor", {5, 200}},
    };
    return rules;
}

// The amount is in fen. What the ticket number measures depends on barter: active value for 0,
// today's watch_ad reports for 1, days of continuous sign-in for 2 (see PriceMet). The two current
// counters start at 0 and are moved by ApplyWithdraw.
Json Good(int id, const char* bank, int amount, double ticket, const char* type, int max, int dayMax,
          int barter, Json hours = Json::array()) {
    Json g;
    g["show"] = true;
    g["goods_id"] = id;
    g["bank"] = bank;
    g["amount"] = amount;
    g["ticket_num"] = ticket;
    g["goods_type"] = type;
    g["max_withdraw_num"] = max;
    g["current_withdraw_num"] = 0;
    g["day_max_withdraw_num"] = dayMax;
    g["current_day_withdraw_num"] = 0;
    g["cash_type"] = 0;
    g["group"] = 0;
    g["barter"] = barter;
    g["version"] = 0;
    g["hour_withdraw_num"] = std::move(hours);
    return g;
}

// One step of an option's day: until this hour begins, at most maxNum withdraws of the day in
// total, not maxNum per step.
Json Hour(int hour, int maxNum) {
    Json h;
    h["hour"] = hour;
    h["max_num"] = maxNum;
    return h;
}

int ChinaHour(int64_t now) {
    int64_t local = now + kChinaOffset;
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -1 becomes 86399. Time 0 gives 28800 and so hour 8.
    int64_t secondOfDay = ((local % 86400) + 86400) % 86400;
    return static_cast<int>(secondOfDay / 3600);
}

// Shifts the time by eight hours and formats it as if it were UTC, so 0 reads "1970-01-01
// 08:00:00". The text carries no zone; age checks use created_unix instead.
std::string ChinaTime(int64_t unixSeconds) {
    engine::DateTime dt = engine::Clock::ToUtc(unixSeconds + kChinaOffset);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                  dt.minute, dt.second);
    return buffer;
}

int IntOf(const Json& object, const char* key, int def = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<int>() : def;
}

// For ticket prices, which may have a fraction that IntOf would cut off.
double NumberOf(const Json& object, const char* key, double def = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : def;
}

// Missing fields and fields of another type become empty text, which the payee and identity checks
// of CheckWithdraw then refuse.
std::string TextOf(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Decides two things: the payee must be the account's own open id, and the stored payee keeps 3
// and 4 characters instead of 2 and 2.
bool IsWechatBank(const std::string& bank) {
    return bank == "yun_wechat" || bank == "origin_wxpay";
}

// These banks need the name, id card and phone as well as the payee.
bool IsAlipayBank(const std::string& bank) {
    return bank == "alipay" || bank == "yun_alipay";
}

// The max_num of the option's current hour step (the day's maximum past the last step).
int HourStepMax(const Json& good, int hour) {
    // The first step with a later hour wins, so steps must be stored in ascending order. With
    // steps 12:1 and 18:2 and a day maximum of 3, hour 11 allows 1, hours 12 to 17 allow 2, and
    // from 18 on the day maximum applies.
    auto it = good.find("hour_withdraw_num");
    if (it != good.end() && it->is_array())
        for (const auto& step : *it)
            if (step.is_object() && IntOf(step, "hour") > hour) return IntOf(step, "max_num");
    return IntOf(good, "day_max_withdraw_num");
}

// Keeps the first and last characters of personal data; stored orders hold no identity in clear.
std::string Masked(const std::string& text, size_t keepStart, size_t keepEnd) {
    // Counted in bytes of ASCII text; other text is masked whole.
    bool ascii = std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
    // Cutting by bytes could split a UTF-8 character, and such text would no longer be valid in
    // JSON.
    if (!ascii) return text.empty() ? text : "***";
    // Text no longer than the kept parts becomes all stars. This also keeps the unsigned
    // subtraction below from wrapping. With 3 and 4 kept, an 11-digit phone shows 7 digits and 4
    // stars, while 7 digits show none.
    if (text.size() <= keepStart + keepEnd) return std::string(text.size(), '*');
    return text.substr(0, keepStart) + std::string(text.size() - keepStart - keepEnd, '*') +
           text.substr(text.size() - keepEnd);
}

// Bytes of the form 10xxxxxx continue a UTF-8 character, so a three-byte Chinese character is kept
// whole. The stars are always two and do not tell the name's length.
std::string MaskedName(const std::string& name) {
    if (name.empty()) return name;
    // The first character (UTF-8 sequence) stays.
    size_t first = 1;
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) ++first;
    return name.substr(0, first) + "**";
}

// Takes unsigned char because isdigit is undefined for negative values, which bytes above 127 can
// be as plain char. Empty text is not a number.
bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// No timer pays orders: they are brought up to date when the info or the list is asked for.
void SettleOrders(Json& cash, int64_t now) {
    for (auto& order : cash["orders"]) {
        if (IntOf(order, "status") != 0) continue;
        // An order without a creation time counts as made now, so its age is 0 and it stays open.
        int64_t created = order.value("created_unix", now);
        if (now - created < kOrderSettleSeconds) continue;
        order["status"] = 7;
        // Stamps the moment the order fell due, not the moment of the request: made at 1000 and
        // first looked at by 5000, it says 1060.
        order["updated_at"] = ChinaTime(created + kOrderSettleSeconds);
    }
}

// Drops created_unix from a copy; the stored order still needs it for SettleOrders.
Json OrderForAnswer(const Json& order) {
    Json out = order;
    out.erase("created_unix");
    return out;
}

Json QueryWithdrawInfo(RouteContext& ctx) {
    auto& account = ctx.State();
    Json& cash = CashState(account, ctx.Now());
    SettleOrders(cash, ctx.Now());
    // CashState and SettleOrders may both have changed the account, so a plain query marks it too.
    ctx.MarkChanged();
    Json wechat;
    wechat["open_id"] = account.value("wx_openid", std::string());
    Json data;
    data["amount"] = account.value("cash_fen", 0);
    // Divides by 100.0 to keep the fraction: a score of 450 is sent as 4.5.
    data["ticket_num"] = IntOf(cash, "active_score") / 100.0;
    data["rules"] = cash["rules"];
    data["goods"] = cash["goods"];
    data["notice"] = cash["notice"];
    data["wechat"] = std::move(wechat);
    data["uid"] = ctx.Uid();
    return data;
}

Json DoCashTask(RouteContext& ctx) {
    std::string task = ctx.RequireString("task_id");
    const auto& rules = TaskRules();
    auto rule = rules.find(task);
    if (rule == rules.end()) throw RouteError(kBadRequest, "未知的任务: " + task);
    Json& cash = CashState(ctx.State(), ctx.Now());
    Json& counts = cash["tasks_today"];
    int done = IntOf(counts, task.c_str());
    // Refused before anything moves: a report over the daily limit must not reach the floor count,
    // which also decides which profit-cat levels pay.
    if (done >= rule->second.perDay) throw RouteError(kCashTaskDoneToday, "今日任务已完成");
    // What the account built (see ReachedFloors).
    if (task == "build_new_floor") CountFloorReport(ctx.State());
    counts[task] = done + 1;
    cash["active_score"] = IntOf(cash, "active_score") + rule->second.score;
    ctx.MarkChanged();
    Json data;
    // Sent in hundredths, unlike ticket_num in the info and withdraw answers, which is divided by
    // 100.
    data["score"] = cash["active_score"];
    return data;
}

Json QueryOrderList(RouteContext& ctx) {
    Json& cash = CashState(ctx.State(), ctx.Now());
    SettleOrders(cash, ctx.Now());
    ctx.MarkChanged();
    Json list = Json::array();
    const Json& orders = cash["orders"];
    // ApplyWithdraw appends, so walking backwards puts the newest order first.
    for (auto it = orders.rbegin(); it != orders.rend(); ++it) list.push_back(OrderForAnswer(*it));
    return list;
}

// The decrypted request, or a refusal.
Json ReadWithdrawRequest(RouteContext& ctx) {
    if (ctx.RequireString("sign_type") != "aes") throw RouteError(kWithdrawBadData, "不支持的加密方式");
    std::string sealed = ctx.RequireString("data");
    auto key = sim::android::CashCipher::ConfiguredKey();
    // A missing key is the server's own failure and gets another code than data that cannot be
    // opened.
    if (!key) throw RouteError(kInternal, "服务器未配置提现密钥");
    auto plain = sim::android::CashCipher::Open(sealed, *key);
    if (!plain) throw RouteError(kWithdrawBadData, "提现数据无效");
    // With exceptions switched off, broken JSON gives a discarded value; it is not an object, so
    // the next check refuses it.
    Json request = Json::parse(*plain, nullptr, false);
    // Tests presence before type, so no missing key is indexed. CheckWithdraw relies on this when
    // it reads goods_id and bank without a check.
    if (!request.is_object() || !request.contains("goods_id") || !request["goods_id"].is_number_integer() ||
        !request.contains("bank") || !request["bank"].is_string())
        throw RouteError(kWithdrawBadData, "提现数据无效");
    return request;
}

// A withdraw that passed every check: what the apply step changes.
struct Withdrawal {
    // Points into the stored array, so cash["goods"] must not be replaced, grown or shortened
    // between the check and ApplyWithdraw.
    Json* good = nullptr;  // the option, in the account's goods
    std::string bank, payee, name, idCard, phone;
    double price = 0;  // its ticket price
    // The price in hundredths, the unit of active_score; used only when barter is 0.
    int priceScore = 0;
    int barter = 0;
    int amount = 0;  // fen
};

// Only tests the price and takes nothing. Option 3 has barter 1 and price 5, so it needs five
// watch_ad reports today; option 4 has barter 2 and price 7, so it needs seven days in a row.
bool PriceMet(RouteContext& ctx, const Json& cash, int barter, double price, int priceScore) {
    switch (barter) {
        case 0:
            return IntOf(cash, "active_score") >= priceScore;
        case 1:
            return IntOf(cash["tasks_today"], "watch_ad") >= price;
        case 2: {
            auto& account = ctx.State();
            RefreshDaily(account, ctx.Now());
            // Stays 0 for an account without sign-in data, which then meets only a price of 0.
            int days = 0;
            if (account.contains("common_info") && account["common_info"].contains("sign_in"))
                days = IntOf(account["common_info"]["sign_in"], "continuous_num");
            return days >= price;
        }
    }
    // An unknown barter kind never counts as paid.
    return false;
}

// Every check of a withdraw, in the order the server makes them; the first that fails refuses it and
// nothing is changed.
Withdrawal CheckWithdraw(RouteContext& ctx, const Json& request, Json& cash) {
    auto& account = ctx.State();
    Withdrawal w;
    int goodsId = request["goods_id"].get<int>();
    w.bank = request["bank"].get<std::string>();
    // Id and bank must both match, and a hidden option counts as missing: goods 1 with an Alipay
    // bank is refused as not existing.
    for (auto& g : cash["goods"])
        if (IntOf(g, "goods_id") == goodsId && g.value("show", false) && TextOf(g, "bank") == w.bank)
            w.good = &g;
    if (!w.good) throw RouteError(kWithdrawNoOption, "提现档位不存在");

    // Stands before the limits, so a flagged device gets this answer even when its withdraws for
    // today are used up.
    if (const auto device = request.find("device"); device != request.end() && device->is_object()) {
        if (device->value("is_root", false) || device->value("is_xposed_exist", false))
            throw RouteError(kWithdrawRisk, "当前设备环境存在风险，今日暂无法提现");
    }
    // Counts the withdraws of all options together, while the limits below belong to the chosen
    // option.
    if (IntOf(cash, "withdrawals_today") >= IntOf(cash, "account_day_max", kAccountDayMax))
        throw RouteError(kWithdrawDailyLimit, "今日提现次数已达上限，请明天再来");

    const Json& g = *w.good;
    // max_withdraw_num binds only "once" options, and it may be above 1: option 3 can be taken
    // three times, once a day.
    if (TextOf(g, "goods_type") == "once" && IntOf(g, "current_withdraw_num") >= IntOf(g, "max_withdraw_num"))
        throw RouteError(kWithdrawOnceUsed, "该档位已提现");
    // Comes before the hour step, so an option with nothing left today says so instead of pointing
    // to a later hour.
    if (IntOf(g, "current_day_withdraw_num") >= IntOf(g, "day_max_withdraw_num"))
        throw RouteError(kWithdrawDayFull, "该档位今日名额已满");
    // For option 2, one withdraw at 10 o'clock uses up the step, and the second is refused until
    // 12, when the step allows 2.
    if (IntOf(g, "current_day_withdraw_num") >= HourStepMax(g, ChinaHour(ctx.Now())))
        throw RouteError(kWithdrawHourFull, "该档位当前时段名额已满");

    w.price = NumberOf(g, "ticket_num");
    w.barter = IntOf(g, "barter");
    // Rounds because a decimal price may sit just below its value: 0.29 * 100 comes out under 29,
    // and a plain cast would give 28.
    w.priceScore = static_cast<int>(std::lround(w.price * 100));
    if (!PriceMet(ctx, cash, w.barter, w.price, w.priceScore))
        throw RouteError(kWithdrawPriceNotMet, "未满足该档位的提现条件");

    w.amount = IntOf(g, "amount");
    // An amount equal to the balance passes and leaves 0.
    if (account.value("cash_fen", 0) < w.amount) throw RouteError(kWithdrawBalanceShort, "余额不足");

    w.payee = TextOf(request, "bank_account");
    w.name = TextOf(request, "name");
    w.idCard = TextOf(request, "id_card");
    w.phone = TextOf(request, "phone");
    if (IsWechatBank(w.bank)) {
        std::string own = account.value("wx_openid", std::string());
        // The empty test matters: without it, an account with no open id would match a request
        // with no payee.
        if (own.empty() || w.payee != own) throw RouteError(kWithdrawWrongPayee, "收款账号与当前账号不符");
    } else if (IsAlipayBank(w.bank)) {
        if (w.payee.empty() || w.name.empty() || w.idCard.size() != 18 || w.phone.size() != 11 ||
            !AllDigits(w.phone))
            throw RouteError(kWithdrawIdentity, "实名信息不完整，请重新填写");
    }
    return w;
}

// Pays a checked withdraw: the balance and the price are taken, the counters move on and the order is
// kept; the answer names the order.
Json ApplyWithdraw(RouteContext& ctx, Json& cash, const Withdrawal& w) {
    auto& account = ctx.State();
    Json& g = *w.good;
    account["cash_fen"] = account.value("cash_fen", 0) - w.amount;
    // Only active value is spent. The watch_ad count and the sign-in days are conditions and stay
    // as they are.
    if (w.barter == 0) cash["active_score"] = IntOf(cash, "active_score") - w.priceScore;
    // This total is not reset at a new day, the day count on the next line is; "once" options
    // depend on that difference.
    g["current_withdraw_num"] = IntOf(g, "current_withdraw_num") + 1;
    g["current_day_withdraw_num"] = IntOf(g, "current_day_withdraw_num") + 1;
    cash["withdrawals_today"] = IntOf(cash, "withdrawals_today") + 1;

    // The number comes from its own counter and not from the length of the list, so it is not used
    // again after old orders are dropped.
    int number = IntOf(cash, "next_order", 1);
    cash["next_order"] = number + 1;
    char orderNo[64];
    // Pads the number to six digits: user "1001" and order 42 give "W1001000042". A longer number
    // is written in full.
    std::snprintf(orderNo, sizeof orderNo, "W%s%06d", ctx.Uid().c_str(), number);
    Json order;
    order["id"] = std::to_string(number);
    order["order_no"] = orderNo;
    order["uid"] = ctx.Uid();
    order["amount"] = w.amount;
    order["status"] = 0;
    order["goods_type"] = TextOf(g, "goods_type");
    order["bank"] = w.bank;
    order["bank_account"] = IsWechatBank(w.bank) ? Masked(w.payee, 3, 4) : Masked(w.payee, 2, 2);
    order["name"] = MaskedName(w.name);
    order["phone"] = Masked(w.phone, 3, 4);
    order["id_card"] = Masked(w.idCard, 3, 4);
    char tickets[32];
    // Stored as text with two decimals, so a price of 30 reads "30.00".
    std::snprintf(tickets, sizeof tickets, "%.2f", w.price);
    order["tickets"] = tickets;
    order["comment"] = "";
    order["app_name"] = "stackora";
    order["created_at"] = ChinaTime(ctx.Now());
    order["updated_at"] = ChinaTime(ctx.Now());
    // The time in seconds that SettleOrders measures the order's age from; the texts above are for
    // display.
    order["created_unix"] = ctx.Now();
    Json& orders = cash["orders"];
    orders.push_back(order);
    while (orders.size() > kKeptOrders) orders.erase(orders.begin());
    ctx.MarkChanged();

    Json answerOrder;
    answerOrder["order_no"] = orderNo;
    answerOrder["order_id"] = std::to_string(number);
    Json data;
    data["amount"] = w.amount;
    // Read after the price was taken, so it is what remains; the option sent next also has its
    // raised counters.
    data["ticket_num"] = IntOf(cash, "active_score") / 100.0;
    data["goods"] = g;
    data["order"] = std::move(answerOrder);
    return data;
}

// The order matters: the request is opened before the account is touched, and the same cash record
// goes to both steps because the checked withdraw points into it.
Json DealWithdraw(RouteContext& ctx) {
    Json request = ReadWithdrawRequest(ctx);
    Json& cash = CashState(ctx.State(), ctx.Now());
    Withdrawal w = CheckWithdraw(ctx, request, cash);
    return ApplyWithdraw(ctx, cash, w);
}

}  // namespace

// Options for accounts that have no goods array yet; CashState stores them in the account, so a
// change here does not alter options already stored. Amounts are fen. An id must not repeat for
// the same bank, since the lookup goes by both.
Json DefaultCashGoods() {
    Json goods = Json::array();
    goods.push_back(Good(1, "origin_wxpay", 30, 0, "once", 1, 1, 0));
    goods.push_back(
        Good(2, "yun_wechat", 100, 30, "daily", 9999, 3, 0, Json::array({Hour(12, 1), Hour(18, 2)})));
    goods.push_back(Good(3, "origin_wxpay", 300, 5, "once", 3, 1, 1));
    goods.push_back(Good(4, "origin_wxpay", 500, 7, "once", 1, 1, 2));
    goods.push_back(Good(5, "origin_wxpay", 5000, 100, "once", 1, 1, 0));
    goods.push_back(Good(6, "yun_alipay", 30, 0, "once", 1, 1, 0));
    goods.push_back(Good(7, "yun_alipay", 100, 30, "daily", 9999, 2, 0, Json::array({Hour(12, 1)})));
    goods.push_back(Good(8, "yun_alipay", 500, 7, "once", 1, 1, 2));
    goods.push_back(Good(9, "yun_alipay", 10000, 200, "once", 1, 1, 0));
    return goods;
}

// Returns a reference into the account, so handlers change the stored record directly. Handlers
// call it before they read a counter, so that yesterday's counts do not limit today.
Json& CashState(Json& account, int64_t now) {
    Json& cash = account["cash"];
    if (!cash.is_object()) cash = Json::object();
    // Replaces a value only when it is missing or of another JSON type, so a new field can be
    // added here and older accounts receive it at their next request.
    auto ensure = [&cash](const char* key, Json value) {
        // A number read back from the state file may be unsigned: any number keeps its value.
        bool same = cash.contains(key) &&
                    (cash[key].type() == value.type() || (cash[key].is_number() && value.is_number()));
        if (!same) cash[key] = std::move(value);
    };
    std::string today = ServerDay(now);
    // Runs before the comparison below, so a new record starts on today and skips the reset.
    ensure("day", today);
    ensure("active_score", 0);
    ensure("tasks_today", Json::object());
    ensure("withdrawals_today", 0);
    ensure("account_day_max", kAccountDayMax);
    ensure("goods", DefaultCashGoods());
    ensure("notice", Json::array({"恭喜用户138****6621成功提现0.3元", "恭喜用户186****0932成功提现1元",
                                  "恭喜用户159****7785成功提现5元", "每日完成任务可以获得活力值哦"}));
    ensure("rules", "活力值可通过看视频、签到、合成工人、盖楼等方式获得；提现申请提交后1-3个工作日内到账。");
    ensure("orders", Json::array());
    ensure("next_order", 1);
    if (!account.contains("cash_fen") || !account["cash_fen"].is_number_integer()) account["cash_fen"] = 0;
    // Only the day's counters start again. The active value, the orders and each option's total of
    // withdraws carry over.
    if (cash["day"] != today) {
        cash["day"] = today;
        cash["tasks_today"] = Json::object();
        cash["withdrawals_today"] = 0;
        for (auto& g : cash["goods"])
            if (g.is_object()) g["current_day_withdraw_num"] = 0;
    }
    return cash;
}

void InstallCashRoutes(RouteTable& table) {
    // The app and this server share the withdraw cipher's key. Without one in the configuration, a key for
    // this run is made here, so no key lives in the sources or the shipped files.
    if (!sim::android::CashCipher::ConfiguredKey()) {
        unsigned char bytes[32];
        // If no random bytes can be had, no key is set, and withdraw requests are refused with
        // kInternal while the other routes still work.
        if (RAND_bytes(bytes, sizeof bytes) == 1) {
            static const char* digits = "0123456789abcdef";
            std::string hex;
            for (unsigned char b : bytes) {
                // High half first, so byte 0x3f becomes "3f" and the 32 bytes become 64 digits.
                hex += digits[b >> 4];
                hex += digits[b & 15];
            }
            engine::Config::Set(sim::android::CashCipher::kKeySetting, hex);
        }
    }
    table.Add({"POST", kWithdrawInfoPath, BodyKind::JsonObject, QueryWithdrawInfo});
    table.Add({"POST", kCashTaskPath, BodyKind::JsonObject, DoCashTask});
    table.Add({"POST", kOrderListPath, BodyKind::JsonObject, QueryOrderList});
    table.Add({"POST", kDealWithdrawPath, BodyKind::JsonObject, DealWithdraw});
}

}  // namespace sim::server
