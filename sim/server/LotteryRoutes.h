#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "sim/server/RouteTable.h"

// The lucky draw of the local game server, over real per-account state under "lottery":
//   "free_draw"    the chances left (kLotteryStartChances for a new account)
//   "tasks"        LotteryTask records: "watch_ad" (daily, kLotteryVideoPerDay), "compound_building_20"
//                  (daily, once), "unlock_floor_2/5/8" (once each), "welfare_card" (daily, the flip-card
//                  bubbles) and "new_user_welfare" (once, three times); each claim gives one chance
//   "fragment"     the phone ("mobile") and television ("tv") fragments, LotteryFragment records
//   "draws"        draws played in the period; the outcome of draw n is kLotteryOutcomes[n % 8], a spot of
//                  the board: phone or tv fragments, "thanks", a chance, or a cash amount (added to
//                  "cash_fen")
//   "sign_in"      the 7-day row: "total_sign_in_num", "last_day" (signed), "award_day" (award taken)
//   "new_user_amount" the new-user red packets taken (kLotteryNewUserAmounts at most)
//   "redeemed"     the prizes redeemed, {"award_type", "day"} (no personal data is kept)
//   "notify"       the notice the notice route answers (none by default: "enable" false)
// Tests change the state with GameServer::UpdateAccountState (LotteryState brings it up to date) and
// script answers with GameServer::ScriptNext.
namespace sim::server {

inline constexpr const char* kLotteryPathPrefix = "/selvarn/lucky/new/building/lucky-draw-2/";
inline constexpr const char* kLotteryInfoPath = "/selvarn/lucky/new/building/lucky-draw-2/info";
inline constexpr const char* kLotteryDoTaskPath = "/selvarn/lucky/new/building/lucky-draw-2/do-task";
inline constexpr const char* kLotteryPlayPath = "/selvarn/lucky/new/building/lucky-draw-2/play";
inline constexpr const char* kLotteryNewUserAmountPath =
    "/selvarn/lucky/new/building/lucky-draw-2/new-user-amount";
inline constexpr const char* kLotterySignInPath = "/selvarn/lucky/new/building/lucky-draw-2/sign-in";
inline constexpr const char* kLotterySignAwardPath = "/selvarn/lucky/new/building/lucky-draw-2/sign-in/award";
inline constexpr const char* kLotteryClaimPath = "/selvarn/lucky/new/building/lucky-draw-2/claim";
inline constexpr const char* kLotteryNotifyPath = "/selvarn/lucky/new/building/lucky-draw-2/notify";

// The game's error codes of the lucky draw.
inline constexpr int32_t kLotteryNoChance = 2040;
inline constexpr int32_t kLotterySignedToday = 2041;
inline constexpr int32_t kLotteryFragmentLack = 2043;
inline constexpr int32_t kLotteryTaskNotShown = 2044;
inline constexpr int32_t kLotteryNotSigned = 2045;
inline constexpr int32_t kLotteryAwardTaken = 2046;

inline constexpr int kLotteryStartChances = 3;
inline constexpr int kLotteryVideoPerDay = 5;
inline constexpr int kLotteryCardsPerDay = 10;
inline constexpr int kLotterySignInDays = 7;
inline constexpr int kLotteryNewUserAmounts = 2;
inline constexpr int kLotteryMobileNeeded = 10;
inline constexpr int kLotteryTvNeeded = 20;

void InstallLotteryRoutes(RouteTable& table);

// The account's "lottery" part, made when missing, its daily tasks reset on a new server day.
nlohmann::ordered_json& LotteryState(nlohmann::ordered_json& account, int64_t now);

}  // namespace sim::server
