#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace game {

// Per-day counters of named daily tasks, each with a daily cap. Stored as "key_task_progress_" + name
// (today's count), "key_task_progress_date_" + name ("yyyyMMdd" of that count) and
// "key_task_progress_time_" + name (the time of the last count). Main thread.
class TaskHelper {
public:
    static inline const std::string KEY_MERGE_WORKER = "merge_worker";
    static inline const std::string KEY_CASH_ACTIVE_VIDEO_TASK = "incentive_video";
    static inline const std::string KEY_CASH_PROFIT_TASK_VIDEO = "cash_profit_task_video";
    static inline const std::string KEY_RED_PACKET_RAIN = "red_packet_rain";
    static inline const std::string KEY_APP_ALL_VIDEO = "app_all_video";

    // Today's count; 0 when the stored day is not today.
    static int GetTaskProgress(const std::string& key);
    // The daily cap of the name (5 for names without one of their own).
    static int GetTaskTotal(const std::string& key);
    // Counts one for today (1 on a new day); the cap is the caller's to check.
    static void ToggleTaskProgress(const std::string& key);
    // The local time of the last count; the minimum date-time when none is stored or it is unreadable.
    static engine::DateTime GetLastTaskProgressTime(const std::string& key);
    static bool EnableDoTask(const std::string& key);
};

}  // namespace game
