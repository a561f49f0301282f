#pragma once

#include <functional>
#include <string>

namespace game {

// What the platform services ask of the daily task counters (TaskHelper), which come with later work.
// The task feature sets the entry when it installs; while it is unset, a call logs an error once and
// answers 0. Main thread.
struct PlatformNeighbours {
    // TaskHelper.GetTaskProgress(key).
    static inline std::function<int(const std::string& key)> GetTaskProgress;

    static int TaskProgress(const std::string& key);
};

}  // namespace game
