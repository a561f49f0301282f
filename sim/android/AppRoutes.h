#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The app's route module and merge module, as tests and the program drive them.
namespace sim::android {

// Route events the Android side sends to the game ("main", "daily_task", "lottery", ...).
class RouteEvents {
public:
    // Calls onEvent(path, param) of every subscribed callback on the UI thread (none passes null).
    static void Send(std::optional<std::string> path, std::optional<std::string> param);
    static size_t SubscriberCount();
};

// The merge module's three questions about the player's progress, asked through the game's callback.
struct MergeProgressAnswers {
    int todayMergeCount = 0;
    int unlockedLevel = 0;
    int unlockedFloorLevel = 0;
};

class MergeProgress {
public:
    static bool HasCallback();
    // Asks the three questions on the UI thread; the answers are kept for Last().
    static void Ask();
    // The answers of the last Ask that completed; none before (or when no callback is set).
    static std::optional<MergeProgressAnswers> Last();
};

}  // namespace sim::android
