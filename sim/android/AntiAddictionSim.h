#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The anti-addiction SDK (com.zeb.game.antiaddiction.AntiAddictionSDK): real-name authentication, the
// player's age, the play mode and the play time of the day. Its state is the device's: it is kept in
// "sim-antiaddiction.json" in the data folder, so it outlives a restart of the app. Play time counts the
// wall clock (engine::Clock) while the app runs and starts again from 0 each local day.
namespace sim::android {

// Registers the class and its callback interface and loads the stored state (Install calls it).
void RegisterAntiAddiction();
// Stores the state (Shutdown calls it).
void SaveAntiAddiction();

// What tests read and set of the SDK. Thread-safe.
//
// Script keys:
//   "antiAddiction.auth"          queue of one-time answers: "success" (default), "refused" or "network"
//   "antiAddiction.answerSeconds" delay of an answer on the UI thread (default 0)
//   "antiAddiction.age"           the age a successful authentication reports (default 20)
// Without network reachability an authentication answers false, as "network" does.
class AntiAddictionSim {
public:
    static bool IsAuthenticated();
    static void SetAuthenticated(bool authenticated, int age = 20);
    static int AuthenticateCount();  // authenticateUser calls since Install
    static int Mode();               // the mode of the last start, 0 when stopped
    // Seconds played today (as getPlayDurationOfDay answers).
    static int64_t PlayDurationOfDay();
    static void SetPlayDurationOfDay(int64_t seconds);
    // The start of the guest trial, seconds since the epoch; none before the first guest start.
    static std::optional<int64_t> TrialTime();
    static void SetTrialTime(std::optional<int64_t> unixSeconds);
};

}  // namespace sim::android
