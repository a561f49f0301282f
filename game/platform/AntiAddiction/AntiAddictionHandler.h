#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/platform/AntiAddiction/AntiAddiction.h"

namespace game {
class RoutineHolder;
}

namespace game::VLAds::AntiAddiction {

enum class AniAddictionTimeType {
    None = 0,
    FiveMinBefore = 1,       // five minutes of the day's play time left
    BeyondPlayMaxTime = 2,   // the day's play time has just been reached
    ForcedOffline = 3,       // the day's play time is used up
    At22PM = 4,              // 22:00 has just come
    ForcedAt22PM = 5,        // curfew (after 22:00 or before 08:00)
    TrialBeyondOneHour = 6,  // guest mode: one hour played today
    TrialNeedAuth = 7,       // guest mode already used on an earlier day
};

enum class AniAddictionAgeType {
    UnderEight = 0,         // 7 and under
    EightToSixteen = 1,     // 8 to 15
    SixteenToEighteen = 2,  // 16 to 18
    Adult = 3,              // 19 and over
};

// The anti-addiction rules over the SDK: real-name authentication, age bands, the daily play-time and
// curfew monitor and the guest-mode monitor. Each monitor checks once a minute of the wall clock
// (engine::Clock), polled on the main thread, from its start until its first outcome; a threshold counts
// as reached when a check finds it passed, also when a long frame or a restart stepped over its second.
// Every callback runs on the main thread. The holiday dates come from the configuration
// ("antiAddiction.holidays", "MMdd" texts, every year); Saturdays and Sundays are holidays too.
class AntiAddictionHandler {
public:
    using TimeDelegate = std::function<void(AniAddictionTimeType)>;
    using AgeDelegate = std::function<void(AniAddictionAgeType)>;
    using IsAuthSuccessDelegate = std::function<void(bool isAuth)>;

    static constexpr int64_t kSchoolDaySeconds = 5400;
    static constexpr int64_t kHolidaySeconds = 10800;
    static constexpr int64_t kWarningSeconds = 300;
    static constexpr int64_t kTrialSeconds = 3600;

    // A repeating timer on the wall clock; its elapsed action runs from the frame loop.
    struct SystemTimer {
        int64_t Interval = 60000;  // ms
        bool AutoReset = false;
        bool Enabled = false;
        std::function<void()> Elapsed;  // one subscriber: starting again does not add a second
        int64_t dueMillis = 0;

        void Start();
        void Stop();
        // Runs the elapsed action once when due (once also when several intervals passed).
        void Poll();
    };

    // Passes an authentication result on to the handler's callback, on the main thread.
    class AntiAddictionHandlerListener : public AntiAddiction::AuthCallback {
    public:
        explicit AntiAddictionHandlerListener(AntiAddictionHandler* h) : handler(h) {}
        void auth(bool isAuth) override;
        AntiAddictionHandler* handler;
    };

    TimeDelegate TimeCallback;
    TimeDelegate TrialTimeCallback;
    IsAuthSuccessDelegate IsAuthSuccessCallback;
    SystemTimer timer;
    SystemTimer trialTimer;

    static AntiAddictionHandler& Instance();
    // A fresh handler (tests; a new process starts without one).
    static void DestroyInstance();
    AntiAddiction& GetAntiAddiction() { return *antiAddiction; }

    bool isAuthSuccess();
    // `callback` (when given) replaces the stored result callback.
    void authUser(const std::string& name, const std::string& idCard, int policyMode,
                  IsAuthSuccessDelegate callback);
    // Mode 1 is guest mode. True when the user is authenticated.
    bool start(int mode, TimeDelegate callback);
    void stop();
    void judgeAge(AgeDelegate callback);
    void playTrial(TimeDelegate callback);
    void monitorPlayTime(TimeDelegate callback);
    bool IsHolidayByDate(const engine::DateTime& date);

    // One check of each monitor (the timers' elapsed actions).
    void judgeTimeBeyond();
    void judgeTrialTimeBeyond();

    // The daily rule: time of day and play time now, and at the monitor's previous check (none at its
    // first check).
    struct PlayCheck {
        int secondOfDay = 0;
        int64_t duration = 0;
        bool holiday = false;
        std::optional<std::pair<int, int64_t>> previous;  // second of day, duration
    };
    static AniAddictionTimeType JudgePlayTime(const PlayCheck& check);
    static AniAddictionAgeType AgeBand(int age);

private:
    AntiAddictionHandler();
    void EnsurePolling();
    static engine::Routine PollTimers();
    void Finish(SystemTimer& t);

    std::unique_ptr<AntiAddiction> antiAddiction;
    std::optional<std::pair<int, int64_t>> lastPlayCheck_;
    std::optional<std::string> lastPlayCheckDay_;
    engine::Ref<RoutineHolder> pollHost_;
    engine::RoutineHandle pollHandle_;

    static inline std::unique_ptr<AntiAddictionHandler> instance;
};

}  // namespace game::VLAds::AntiAddiction
