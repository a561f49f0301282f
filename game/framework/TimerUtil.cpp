/*
 * Keeps one table from timer key to routine handle and host, and runs each timer as a routine that
 * waits and then calls back. Starting a key first stops the entry it already has; a timer that
 * fires finds and erases its own entry. Entries refer to the host without assuming it still
 * exists, so each use checks it first.
 */
#include "game/framework/TimerUtil.h"

#include <memory>

#include "game/framework/GameFrameworkContext.h"

namespace game {

std::map<std::string, TimerUtil::Entry, std::less<>>& TimerUtil::timers() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

engine::RoutineHandle TimerUtil::StartTimer(const std::string& timerKey, float timer,
                                            std::function<void()> callback) {
    GameFrameworkContext* host = GameFrameworkContext::GetFrameworkContext();
    if (!host) return {};
    if (timers().contains(timerKey)) StopTimer(timerKey);
    // The wrapper must be built before the routine that runs it, so the handle reaches it through
    // this shared cell, filled right after the start.
    auto self = std::make_shared<engine::RoutineHandle>();
    auto wrapper = [timerKey, self, callback = std::move(callback)] {
        auto& table = timers();
        // Comparing handles keeps a timer from erasing an entry that now belongs to another start
        // of the same key.
        if (auto it = table.find(timerKey); it != table.end() && it->second.handle == *self) table.erase(it);
        if (callback) callback();
    };
    engine::RoutineHandle handle = host->StartRoutine(TimerRoutine(timer, std::move(wrapper)));
    *self = handle;
    if (handle) timers()[timerKey] = Entry{handle, host};
    return handle;
}

void TimerUtil::StopTimer(std::string_view timerKey) {
    auto& table = timers();
    auto it = table.find(timerKey);
    if (it == table.end()) return;
    if (GameFrameworkContext* host = it->second.host.Get()) {
        if (it->second.handle) host->StopRoutine(it->second.handle);
    }
    table.erase(it);
}

bool TimerUtil::IsTimerRunning(std::string_view timerKey) {
    auto& table = timers();
    auto it = table.find(timerKey);
    if (it == table.end()) return false;
    if (!it->second.host) {  // the host was destroyed, and its routines with it
        table.erase(it);
        return false;
    }
    return static_cast<bool>(it->second.handle);
}

engine::Routine TimerUtil::TimerRoutine(float timer, std::function<void()> action) {
    co_await engine::Wait(timer);
    action();
}

}  // namespace game
