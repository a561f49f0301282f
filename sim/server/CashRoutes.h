#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "sim/server/RouteTable.h"

// The withdraw feature of the local game server: the withdraw information, the cash-task report that
// raises the active value, the order list and the encrypted withdraw, over real per-account state.
//
// Account state: "cash_fen" (the balance, shared with the red packets), "wx_openid" (the WeChat payee,
// set by the openid exchange) and "cash":
//   "day"               the server day ("yyyy-MM-dd") the day counters belong to
//   "active_score"      the active value in hundredths
//   "tasks_today"       reports accepted today by task id
//   "withdrawals_today" withdrawals of the account today; "account_day_max" its daily cap (3)
//   "goods"             the options, each a CashWithdrawGood record with its counters
//   "notice", "rules"   the notice lines and the rule text
//   "orders"            the orders, oldest first (identity fields masked); "next_order" the next number
// Tests change it with GameServer::UpdateAccountState (CashState brings an account's part up to date)
// and script refusals with GameServer::ScriptNext(kDealWithdrawPath, Answer::Error(3011, …)).
namespace sim::server {

inline constexpr const char* kWithdrawInfoPath = "/zuv/building/withdraw/info";
inline constexpr const char* kCashTaskPath = "/zuv/building/active-score/do-task";
inline constexpr const char* kOrderListPath = "/selvarn/withdraw/open/orders";
inline constexpr const char* kDealWithdrawPath = "/zuv/building/withdraw/deal";

// Refusals of the cash routes.
inline constexpr int32_t kCashTaskDoneToday = 74006;    // the task counts no more today
inline constexpr int32_t kWithdrawDailyLimit = 3011;    // the account's withdrawals of today are used up
inline constexpr int32_t kWithdrawRisk = 3026;          // the device report shows a rooted or hooked phone
inline constexpr int32_t kWithdrawBadData = 3001;       // not "aes", not decryptable, not a request
inline constexpr int32_t kWithdrawNoOption = 3002;      // no such option shown on that channel
inline constexpr int32_t kWithdrawOnceUsed = 3003;      // a "once" option already withdrawn
inline constexpr int32_t kWithdrawDayFull = 3004;       // the option's quota of today is used
inline constexpr int32_t kWithdrawHourFull = 3005;      // the option's quota of this hour step is used
inline constexpr int32_t kWithdrawPriceNotMet = 3006;   // active value, videos or sign-in days short
inline constexpr int32_t kWithdrawBalanceShort = 3007;  // the balance is below the amount
inline constexpr int32_t kWithdrawWrongPayee = 3008;    // a WeChat payee other than the account's own
inline constexpr int32_t kWithdrawIdentity = 3009;      // Alipay payouts need name, ID card, phone, account

// Also makes a cipher key for this run when the configuration has none ("cash.cipherKey").
void InstallCashRoutes(RouteTable& table);

// The account's "cash" part, created with the default options when missing and with its day counters
// reset on a new server day.
nlohmann::ordered_json& CashState(nlohmann::ordered_json& account, int64_t now);
// The options a new account starts with.
nlohmann::ordered_json DefaultCashGoods();

}  // namespace sim::server
