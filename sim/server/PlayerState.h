#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The per-account state of the local game server, one JSON object:
//   "created_at" (unix seconds), "cash_fen", "personal_open", "basic_info_reports", "feedback" (the last
//   50 texts sent), "bubble_day" (the day "today_num" counts), "sign_in_carry" (the run of signed days that
//   went on into the current sign-in period), "floors_reported" (the new floors the game reported), and
//   "common_info": the red-packet common information record exactly as the common-info route answers it.
namespace sim::server {

nlohmann::ordered_json NewPlayerState(const std::string& uid, int64_t now);
// Brings the day-bound parts up to the server's day: the sign-in week (today's flag, missed days open to a
// make-up sign-in, a new period once the last one has passed, a run of signed days broken by a missed
// day) and the bubbles counted today.
void RefreshDaily(nlohmann::ordered_json& state, int64_t now);
// continuous_num of the sign-in after a day was signed: the signed days in a row that end today (or
// yesterday while today is not signed yet), with the carried run when they reach back to the period's
// first day.
void RecountSignInRun(nlohmann::ordered_json& state);
// One more new floor reported by the game.
void CountFloorReport(nlohmann::ordered_json& state);
// The floors the account is known to have built: the new floors it reported, or the highest floor whose
// red packet (or a stage of it) it took, whichever is more.
int ReachedFloors(const nlohmann::ordered_json& state);
// Refuses what in an account's state a fresh account could not hold: a part or a field (one level inside a
// part) of another kind than a fresh account's, a "wx_openid" that is no text, or a balance "cash_fen"
// that is no whole number of fen from 0 to 2^31 - 1. Each such value is replaced by a fresh account's
// (the balance by 0, the openid removed); returns one line per refusal, naming the value.
std::vector<std::string> RefuseMalformedState(nlohmann::ordered_json& state, int64_t now);
// "yyyy-MM-dd" of an instant, in China time (UTC+8).
std::string ServerDay(int64_t unixSeconds);
// The day `days` after a "yyyy-MM-dd" day (negative: before); the day itself when it cannot be read.
std::string DayAfter(const std::string& day, int days);

}  // namespace sim::server
