/*
 * Counts daily tasks in Settings without a reset job: a count is valid while the date stored
 * beside it is today, so a new day reads as 0. EnableDoTask compares that count with the cap, and
 * ToggleTaskProgress adds to it without checking.
 */
#include "game/welfare/TaskHelper.h"

#include <climits>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"

namespace game {

namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

// prefix + key in a buffer the thread keeps, so that a per-frame read allocates nothing once it has
// grown; valid until the next call on the thread.
std::string_view KeyOf(std::string_view prefix, std::string_view key) {
    thread_local std::string buffer;
    buffer.assign(prefix).append(key);
    return buffer;
}

}  // namespace

int TaskHelper::GetTaskProgress(const std::string& key) {
    // Each KeyOf view is used up before the next call overwrites the shared buffer. Holding both
    // keys at once would make the first one wrong.
    if (!engine::Settings::StringIs(KeyOf("key_task_progress_date_", key), engine::Format::Today())) return 0;
    return engine::Settings::GetInt(KeyOf("key_task_progress_", key), 0);
}

int TaskHelper::GetTaskTotal(const std::string& key) {
    // In effect no cap.
    if (key == KEY_MERGE_WORKER) return INT_MAX;
    if (key == KEY_CASH_ACTIVE_VIDEO_TASK || key == KEY_CASH_PROFIT_TASK_VIDEO) return 10;
    return 5;
}

void TaskHelper::ToggleTaskProgress(const std::string& key) {
    const std::string today = engine::Format::Today();
    // The stored date is read before it is overwritten below. With 5 counted yesterday the result
    // is 1, with 5 counted today it is 6.
    int count = engine::Settings::GetString("key_task_progress_date_" + key) == today
                    ? engine::Settings::GetInt("key_task_progress_" + key, 0) + 1
                    : 1;
    engine::Settings::SetInt("key_task_progress_" + key, count);
    engine::Settings::SetString("key_task_progress_date_" + key, today);
    engine::Settings::SetString("key_task_progress_time_" + key,
                                engine::Format::Date(engine::Clock::LocalNow(), kTimeFormat));
}

bool TaskHelper::EnableDoTask(const std::string& key) {
    const int progress = GetTaskProgress(key);
    engine::Log::Info(engine::Format::Compose("GetTaskProgress[{0}]={1}", key, progress));
    // With a cap of 5, a count of 4 still allows the task and 5 does not.
    return progress < GetTaskTotal(key);
}

engine::DateTime TaskHelper::GetLastTaskProgressTime(const std::string& key) {
    auto time =
        engine::Format::ParseDate(engine::Settings::GetString("key_task_progress_time_" + key), kTimeFormat);
    return time ? *time : MinDateTime;
}

}  // namespace game
