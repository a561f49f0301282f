#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "sim/server/RouteTable.h"

// The welfare center of the local game server, over real per-account state under "welfare":
//   "fragment"     the fragment counters, one WelfareCenterFragment record per award type
//   "tasks"        "see_video" (daily, 3 a day, each gives kVideoFragmentNum fragments of the award types
//                  in turn) and "newbie" (once: kNewbieFragmentNum fragments of each of the first three hot
//                  types), WelfareCenterTask records
//   "sign_in"      the 14-day row ("award" with each day's type, count and multiplier), "total_sign_in_num"
//                  and "last_day" (the day last signed); after the 14th day the next sign-in starts again
//                  at day 1
//   "hot"          the hot award types offered to new players, "max_do_count" a day, "today_do_cnt"
//   "todayPrize"   per award type, the prizes still to be had today (reset each day)
//   "video_count"  the video tasks done in all (which type the next one gives); "day" the day counted
// A claim redeems the full set it names ("award_type"): the prop's any number of times, any other once;
// a set that is not full, or redeemed already, is refused (kWelfareNothingToClaim).
// Tests change the state with GameServer::UpdateAccountState (WelfareState brings it up to date) and
// script refusals with GameServer::ScriptNext.
namespace sim::server {

inline constexpr const char* kWelfareInfoPath = "/zuv/building/fuli/info";
inline constexpr const char* kWelfareSignInPath = "/zuv/building/fuli/sign-in";
inline constexpr const char* kWelfareDoTaskPath = "/zuv/building/fuli/do-task";
inline constexpr const char* kWelfareQueryHotPath = "/zuv/building/fuli/query_hot_fragment";
inline constexpr const char* kWelfareGetHotPath = "/zuv/building/fuli/get_hot_fragment";
inline constexpr const char* kWelfareClaimPropPath = "/zuv/building/fuli/claim_prop";

inline constexpr int32_t kWelfareSignedToday = 76001;     // today is signed already
inline constexpr int32_t kWelfareTaskDone = 76002;        // the task can be done no more (today or at all)
inline constexpr int32_t kWelfareNoSuchTask = 76003;      // no task of that id
inline constexpr int32_t kWelfareHotLimit = 76004;        // today's hot fragments are taken
inline constexpr int32_t kWelfareNotHot = 76005;          // the type is not among the hot ones
inline constexpr int32_t kWelfareNothingToClaim = 76006;  // no full set waits

inline constexpr int kWelfareSignInDays = 14;
inline constexpr int kVideoFragmentNum = 2;
inline constexpr int kNewbieFragmentNum = 10;
inline constexpr int kHotFragmentNum = 5;

void InstallWelfareRoutes(RouteTable& table);

// The account's "welfare" part, made with the default prizes, tasks and sign-in row when missing, its day
// counters reset on a new server day.
nlohmann::ordered_json& WelfareState(nlohmann::ordered_json& account, int64_t now);

}  // namespace sim::server
