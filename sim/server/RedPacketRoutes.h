#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "sim/server/RouteTable.h"

// The red-packet routes of the local game server: the common information and the eleven claims, over
// the account's "common_info" (see PlayerState.h) and its balance "cash_fen" (shared with the cash
// routes). Each claim raises the balance by the amount it credits: a reward row's or the new-player
// award's amount (twice that with "is_double", half with "is_halve"), a sign-in day's amount (doubled
// likewise), or the kind's fixed amount for bubbles, rain, countdown, energy, gifts and free boxes. The
// countdown packet pays one slot at a time: kCountdownPerDay a server day, each at least the wait after
// the last (state "countdown": the day, the slots paid and when the last was paid).
// Tests change the state with GameServer::UpdateAccountState and script refusals with
// GameServer::ScriptNext(path, Answer::Error(kRedPacketLimit, …)).
namespace sim::server {

inline constexpr const char* kCommonInfoPath = "/zuv/building/common/index";
inline constexpr const char* kUnlockWorkerPath = "/zuv/building/unlock-worker/do";
inline constexpr const char* kUnlockFloorPath = "/zuv/building/unlock-floor/do";
inline constexpr const char* kUnlockFloorV2Path = "/zuv/building/unlock-floor/v2/do";
inline constexpr const char* kNewUserAwardPath = "/zuv/building/new-user/award";
inline constexpr const char* kSignInPath = "/zuv/building/sign-in/do";
inline constexpr const char* kGiftRainPath = "/zuv/building/gift-rain/do";
inline constexpr const char* kBubblePath = "/zuv/building/bubble/do";
inline constexpr const char* kCountdownPath = "/zuv/building/gift-rain/s1/do";
inline constexpr const char* kEnergyPath = "/zuv/building/gift-rain/s2/do";
inline constexpr const char* kGiftPath = "/zuv/building/gift-rain/s3/do";
inline constexpr const char* kFreeBoxPath = "/zuv/building/gift-rain/s4/do";

// Refusals of the red-packet routes.
inline constexpr int32_t kRedPacketActivityOff = 4001;  // the activity is switched off
inline constexpr int32_t kRedPacketNoReward = 4002;     // no reward row or sign-in day of that key
inline constexpr int32_t kRedPacketClaimed = 4003;      // that row, award or day is already taken
inline constexpr int32_t kRedPacketLimit = 4004;        // the kind's total or daily cap is used up
inline constexpr int32_t kRedPacketNotSignable = 4005;  // a sign-in day that is not open yet

// The amount (fen) a claim of a kind with a fixed amount credits.
inline constexpr int32_t kBubbleFen = 25;
inline constexpr int32_t kRainFen = 18;
inline constexpr int32_t kCountdownFen = 30;
inline constexpr int32_t kEnergyFen = 50;
inline constexpr int32_t kGiftFen = 20;
inline constexpr int32_t kFreeBoxFen = 15;

// Countdown slots a day, and the seconds that must pass after slot n (index n) before the next pays.
inline constexpr int kCountdownPerDay = 3;
inline constexpr int64_t kCountdownWaits[kCountdownPerDay] = {0, 180, 300};

void InstallRedPacketRoutes(RouteTable& table);

}  // namespace sim::server
