/*
 * Answers whether a daily task may still run and counts a finished run, through the installed
 * callbacks or, without them, through counters in the settings. Both fallbacks go through
 * TodayTaskProgress, which uses the stored count only while its stored date is today's.
 */
#include "game/redpacket/RedPacketNeighbours.h"

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/framework/LogOnce.h"

namespace game {

namespace {

constexpr int kDailyTotal = 5;

}  // namespace

int RedPacketNeighbours::TodayTaskProgress(const std::string& key) {
    // A count from an earlier day reads as 0, so nothing has to reset it at midnight.
    if (engine::Settings::GetString("key_task_progress_date_" + key) != engine::Format::Today()) return 0;
    return engine::Settings::GetInt("key_task_progress_" + key);
}

bool RedPacketNeighbours::TaskEnabled(const std::string& key) {
    if (EnableDoTask) return EnableDoTask(key);
    LogErrorOnce("RedPacketNeighbours.EnableDoTask is unset: the stored counters decide");
    return TodayTaskProgress(key) < kDailyTotal;
}

void RedPacketNeighbours::TaskProgress(const std::string& key) {
    if (ToggleTaskProgress) {
        ToggleTaskProgress(key);
        return;
    }
    LogErrorOnce("RedPacketNeighbours.ToggleTaskProgress is unset: the stored counters count");
    // Read before the new date is written: a stored 4 from yesterday gives 0 + 1 = 1, not 5.
    int count = TodayTaskProgress(key) + 1;
    engine::Settings::SetInt("key_task_progress_" + key, count);
    engine::Settings::SetString("key_task_progress_date_" + key, engine::Format::Today());
    engine::Settings::SetString("key_task_progress_time_" + key,
                                engine::Format::Date(engine::Clock::LocalNow(), "yyyy-MM-dd HH:mm:ss"));
}

void RedPacketNeighbours::Clear() {
    EnableDoTask = nullptr;
    ToggleTaskProgress = nullptr;
}

}  // namespace game
