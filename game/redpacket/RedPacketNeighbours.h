#pragma once

#include <functional>
#include <string>

namespace game {

// What the red packets ask of the daily tasks (TaskHelper). The task feature sets these entries when it
// installs; an unset entry logs an error once and falls back to the stored counters the tasks keep
// ("key_task_progress_" + key for today's count, "key_task_progress_date_" + key for its "yyyyMMdd" day,
// "key_task_progress_time_" + key for the last time), with a daily total of 5. Main thread.
struct RedPacketNeighbours {
    // TaskHelper.EnableDoTask(key): today's count is below the key's daily total.
    static inline std::function<bool(const std::string& key)> EnableDoTask;
    // TaskHelper.ToggleTaskProgress(key): adds one to today's count.
    static inline std::function<void(const std::string& key)> ToggleTaskProgress;

    // Calls with the fallbacks.
    static bool TaskEnabled(const std::string& key);
    static void TaskProgress(const std::string& key);
    static int TodayTaskProgress(const std::string& key);  // the fallback's count of today

    static void Clear();
};

}  // namespace game
