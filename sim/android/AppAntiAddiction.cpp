// The anti-addiction SDK's desktop stand-in: authentication answers come on the UI thread, chosen by the
// script (AntiAddictionSim.h); the state is kept in the data folder like the SDK's own store.

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "sim/android/AntiAddictionSim.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/Script.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::Value;

constexpr const char* kSdk = "com.zeb.game.antiaddiction.AntiAddictionSDK";
constexpr const char* kAuthCallback = "com.zeb.game.antiaddiction.AntiAddictionSDK$AuthenticateCallback";
constexpr const char* kStateFile = "sim-antiaddiction.json";

// The plain values stand apart from the mutex so that Load can reset them all by assigning a fresh
// Data{}; a struct that holds a std::mutex cannot be assigned.
struct Data {
    bool authenticated = false;
    int age = 0;
    int mode = 0;
    int64_t playDay = 0;      // local day (days since 1970-01-01) of playSeconds
    int64_t playSeconds = 0;  // counted up to markUnix
    int64_t markUnix = 0;     // wall clock of the last count
    std::optional<int64_t> trialTime;
    int authenticateCount = 0;
};

struct State : Data {
    // CountLocked and SaveLocked expect the caller to hold this and must not take it themselves,
    // since std::mutex is not recursive.
    std::mutex mutex;
};

State& S() {
    static State s;
    return s;
}

// Goes through the local calendar date, so the number changes at local midnight and not at
// midnight UTC.
int64_t LocalDay(int64_t unix) {
    engine::DateTime d = engine::Clock::ToLocal(unix);
    return engine::Clock::DaysFromCivil(d.year, d.month, d.day);
}

// Counts the play time up to now; a new local day starts from its midnight. Lock held.
void CountLocked() {
    State& s = S();
    int64_t now = engine::Clock::UnixSeconds();
    int64_t today = LocalDay(now);
    // Example: the mark is 23:50 yesterday and now is 00:10. The day differs, so playSeconds drops
    // to 0 and the mark moves up to midnight; the addition below then gives 600 seconds, the part
    // that falls in the new day.
    if (today != s.playDay) {
        engine::DateTime d = engine::Clock::ToLocal(now);
        int64_t midnight = engine::Clock::FromLocal({d.year, d.month, d.day, 0, 0, 0, 0, 0, 0});
        s.playDay = today;
        s.playSeconds = 0;
        if (s.markUnix < midnight) s.markUnix = midnight;
    }
    // A clock that was set back adds nothing instead of a negative time; the mark then follows it,
    // and counting goes on from there.
    if (now > s.markUnix) s.playSeconds += now - s.markUnix;
    s.markUnix = now;
}

std::filesystem::path StateFile() {
    return engine::Paths::PersistentData() / kStateFile;
}

// Leaves out mode and authenticateCount, which therefore begin at 0 after each Load. playSeconds
// is written as last counted, so a caller that needs it current runs CountLocked first, as
// SaveAntiAddiction does.
void SaveLocked() {
    State& s = S();
    nlohmann::json j = {{"authenticated", s.authenticated},
                        {"age", s.age},
                        {"playDay", s.playDay},
                        {"playSeconds", s.playSeconds}};
    if (s.trialTime) j["trialTime"] = *s.trialTime;
    // An exception from the write ends as a warning, so a Java call or Shutdown goes on with the
    // state in memory.
    try {
        engine::File::WriteAtomic(StateFile(), j.dump());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("AntiAddictionSDK: state not stored: ") + e.what());
    }
}

void Load() {
    std::lock_guard lock(S().mutex);
    State& s = S();
    // Defaults come first and the file is laid over them, so a missing or malformed file leaves
    // the state of a first run.
    static_cast<Data&>(s) = Data{};
    s.markUnix = engine::Clock::UnixSeconds();  // time with the app closed is not played
    s.playDay = LocalDay(s.markUnix);
    auto text = engine::File::ReadText(StateFile());
    if (!text) return;
    // The false turns parse exceptions off: bad text gives a discarded value, which fails the
    // is_object test below just as an array or a number does.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Warning("AntiAddictionSDK: stored state is not a JSON object; starting afresh");
        return;
    }
    s.authenticated = j.value("authenticated", false);
    s.age = j.value("age", 0);
    // Stored seconds count if they belong to today: a file with playDay 20000 read on day 20001
    // leaves 0. A missing playDay becomes -1, which does not match either.
    if (j.value("playDay", int64_t{-1}) == s.playDay) s.playSeconds = j.value("playSeconds", int64_t{0});
    if (j.contains("trialTime") && j["trialTime"].is_number_integer())
        s.trialTime = j["trialTime"].template get<int64_t>();
}

// The scripted answer of the next authentication: true when it succeeds.
bool NextAnswer() {
    std::string answer = "success";
    if (auto next = Script::Next("antiAddiction.auth"); next && next->is_string()) answer = *next;
    // Checked after the script's entry has been taken, so an attempt made offline still uses up
    // one queued answer.
    if (engine::Network::Reachability() == engine::NetworkReachability::NotReachable) answer = "network";
    if (answer == "network") engine::Log::Warning("AntiAddictionSDK: authentication failed: no network");
    // Any other word, a misspelt one included, counts as a failure.
    return answer == "success";
}

// Turns a short access to the state into a Java method: the call is recorded before the lock is
// taken, then the functor runs with the lock held. The functor must not lock again or call into
// the game.
template <class F>
engine::java::StaticMethodFn Locked(const char* method, F read) {
    return [method, read](const Args& a) -> Value {
        PlatformRecord::Add(kSdk, method, a);
        std::lock_guard lock(S().mutex);
        return read(S());
    };
}

}  // namespace

void RegisterAntiAddiction() {
    Load();
    ClassBuilder(kAuthCallback).Interface().Register();
    ClassBuilder(kSdk)
        .StaticMethod("authenticateUser",
                      {"java.lang.String", "java.lang.String", "java.lang.Integer", kAuthCallback},
                      [](const Args& a) -> Value {
                          // The name and the number are not kept in the record.
                          PlatformRecord::Add(kSdk, "authenticateUser", {a[2]});
                          {
                              std::lock_guard lock(S().mutex);
                              // Counted before the outcome is known, so refused attempts count
                              // too.
                              ++S().authenticateCount;
                          }
                          Object callback = a[3].AsObject();
                          // This flag goes into the posted work in place of the two texts. If
                          // either is empty the authentication fails, even when the script says
                          // "success".
                          bool filled = !a[0].AsString().empty() && !a[1].AsString().empty();
                          double delay = platform::ScriptDouble("antiAddiction.answerSeconds", 0);
                          UiThread::Post(
                              [callback, filled] {
                                  // NextAnswer stands on the left so that it runs for each
                                  // attempt. With the operands swapped, an empty name would skip
                                  // it and leave the queued answer for the next attempt.
                                  bool ok = NextAnswer() && filled;
                                  if (ok) {
                                      std::lock_guard lock(S().mutex);
                                      S().authenticated = true;
                                      S().age = platform::ScriptInt("antiAddiction.age", 20);
                                      SaveLocked();
                                  }
                                  // Called after the lock's block has ended: the game's handler
                                  // may ask isAuthenticated or getAge, which take the same mutex
                                  // and would deadlock if it were still held.
                                  if (callback) callback.Call<void>("onAuthenticated", ok);
                              },
                              delay > 0 ? delay : 0);
                          return {};
                      })
        .StaticMethod("isAuthenticated", {},
                      Locked("isAuthenticated", [](State& s) { return Value(s.authenticated); }))
        .StaticMethod("getAge", {},
                      Locked("getAge", [](State& s) { return Value(s.authenticated ? s.age : 0); }))
        .StaticMethod("start", {"java.lang.Integer"},
                      [](const Args& a) -> Value {
                          PlatformRecord::Add(kSdk, "start", a);
                          std::lock_guard lock(S().mutex);
                          // The signature takes a java.lang.Integer, a boxed object, so the number
                          // is unwrapped first.
                          S().mode = a[0].Unboxed().AsInt();
                          // A later start with mode 1 finds trialTime set and keeps the first
                          // start. Storing it at once carries that over a restart.
                          if (S().mode == 1 && !S().trialTime) {
                              S().trialTime = engine::Clock::UnixSeconds();
                              SaveLocked();
                          }
                          return {};
                      })
        .StaticMethod("stop", {},
                      Locked("stop",
                             [](State& s) {
                                 s.mode = 0;
                                 return Value();
                             }))
        .StaticMethod("getPlayMode", {}, Locked("getPlayMode", [](State& s) { return Value(s.mode); }))
        .StaticMethod("getTrialTime", {},
                      Locked("getTrialTime",
                             [](State& s) { return Value(static_cast<int64_t>(s.trialTime.value_or(0))); }))
        .StaticMethod("getPlayDurationOfDay", {},
                      Locked("getPlayDurationOfDay",
                             [](State& s) {
                                 // No timer counts the play time; without this call the answer
                                 // would be as old as the last count.
                                 CountLocked();
                                 return Value(static_cast<int64_t>(s.playSeconds));
                             }))
        .StaticMethod(
            "getCurrentTime", {},
            Locked("getCurrentTime",
                   [](State&) { return Value(static_cast<int64_t>(engine::Clock::UnixSeconds())); }))
        .StaticMethod("getIdentifier", {},
                      Locked("getIdentifier", [](State&) { return Value("sim-device-0001"); }))
        .Register();
}

void SaveAntiAddiction() {
    std::lock_guard lock(S().mutex);
    // Without this the seconds since the last count would be lost, because the next Load sets its
    // mark to its own time.
    CountLocked();
    SaveLocked();
}

bool AntiAddictionSim::IsAuthenticated() {
    std::lock_guard lock(S().mutex);
    return S().authenticated;
}

void AntiAddictionSim::SetAuthenticated(bool authenticated, int age) {
    std::lock_guard lock(S().mutex);
    S().authenticated = authenticated;
    S().age = authenticated ? age : 0;
    SaveLocked();
}

int AntiAddictionSim::AuthenticateCount() {
    std::lock_guard lock(S().mutex);
    return S().authenticateCount;
}

int AntiAddictionSim::Mode() {
    std::lock_guard lock(S().mutex);
    return S().mode;
}

int64_t AntiAddictionSim::PlayDurationOfDay() {
    std::lock_guard lock(S().mutex);
    CountLocked();
    return S().playSeconds;
}

void AntiAddictionSim::SetPlayDurationOfDay(int64_t seconds) {
    std::lock_guard lock(S().mutex);
    // Counting first moves the mark to now, so after setting 3600 the next query gives 3600 plus
    // the time passed since this call. Otherwise the span before the call would be added on top.
    CountLocked();
    S().playSeconds = seconds;
    SaveLocked();
}

std::optional<int64_t> AntiAddictionSim::TrialTime() {
    std::lock_guard lock(S().mutex);
    return S().trialTime;
}

void AntiAddictionSim::SetTrialTime(std::optional<int64_t> unixSeconds) {
    std::lock_guard lock(S().mutex);
    // An empty value drops the key from the file, and the next start with mode 1 begins a new
    // trial.
    S().trialTime = unixSeconds;
    SaveLocked();
}

}  // namespace sim::android
