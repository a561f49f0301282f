#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "sim/server/RouteTable.h"

// The profit cat of the local game server, over real per-account state under "profit_cat":
//   "user_exp"       the progress, 0 to 10000, raised by each task report
//   "tasks"          the tasks, each a CashProfitTask record (today's count reset on a new server day) with
//                    its "add_exp" per report
//   "detail"         the CashProfitDetail record; a day's dividend is paid into "cash_fen" (shared with
//                    the cash routes) at every new server day while a profit building owned still pays
//   "compound_cats"  the fu-cats owned; "draws" how many draws were made, "next_prize" (optional) the
//                    prize of the next draw ({"kind": "cat"|"coin", "award_type": type})
//   "level_award"    the time-limited awards by level (amount, minute, award); a level pays only to an
//                    account that reached it (ReachedFloors, PlayerState.h)
//   "day"            the server day the day counters belong to
// Tests change it with GameServer::UpdateAccountState (CashProfitState brings the part up to date) and
// script refusals with GameServer::ScriptNext.
namespace sim::server {

inline constexpr const char* kProfitInfoPath = "/zuv/building/profit-cat/info";
inline constexpr const char* kProfitDoTaskPath = "/zuv/building/profit-cat/do-task";
inline constexpr const char* kProfitCompoundPath = "/zuv/building/profit-cat/compound";
inline constexpr const char* kProfitConvertPath = "/zuv/building/profit-cat/convert";
inline constexpr const char* kProfitLimitAwardPath = "/zuv/building/profit-cat/time-limit/award";

inline constexpr int32_t kProfitTaskDone = 75001;         // the task counts no more (today or in all)
inline constexpr int32_t kProfitConvertRefused = 75002;   // the progress is not full, or a fu-cat is missing
inline constexpr int32_t kProfitAwardTaken = 75003;       // the level's award was claimed already
inline constexpr int32_t kProfitNoSuchLevel = 75004;      // no time-limited award of that level
inline constexpr int32_t kProfitLevelNotReached = 75005;  // the account has not built that many floors

inline constexpr int kFullUserExp = 10000;

void InstallCashProfitRoutes(RouteTable& table);

// The account's "profit_cat" part, created with the default tasks and levels when missing, its day
// counters reset and the day's dividend paid on a new server day.
nlohmann::ordered_json& CashProfitState(nlohmann::ordered_json& account, int64_t now);

}  // namespace sim::server
