#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace game {

class GameFrameworkContext;

// Named one-shot timers on the persistent host (GameFrameworkContext). Starting a running key restarts
// it; the key is removed before its callback runs, so the callback may start it again. Main thread only.
class TimerUtil {
public:
    // The timer's routine handle; empty when there is no host.
    static engine::RoutineHandle StartTimer(const std::string& timerKey, float timer,
                                            std::function<void()> callback);
    static void StopTimer(std::string_view timerKey);
    static bool IsTimerRunning(std::string_view timerKey);
    static engine::Routine TimerRoutine(float timer, std::function<void()> action);

private:
    struct Entry {
        engine::RoutineHandle handle;
        engine::Ref<GameFrameworkContext> host;  // a timer dies with its host
    };
    static std::map<std::string, Entry, std::less<>>& timers();
};

}  // namespace game
