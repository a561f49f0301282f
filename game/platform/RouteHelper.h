#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/java/JavaBridge.h"

namespace game {

// Route events from the Android side (a path and a parameter) turned into actions on the main thread,
// and the merge module's three questions about the player's progress. The Android side calls both on its
// own thread; the answers and the guide test read values the main thread refreshes every frame, never
// the game's state.
class RouteHelper {
public:
    static RouteHelper& GetInstance();

    // Finds the Android side's route and merge objects of this start, subscribes to route events and
    // registers the merge answers (each skipped when its Java object is missing). Once per start.
    void Init();

    // What the Android side's threads read.
    struct Mirror {
        std::atomic<bool> inGuide{false};
        std::atomic<int> todayMergeCount{0};
        std::atomic<int> unlockedLevel{0};
        std::atomic<int> unlockedFloorLevel{-1};
    };
    // Copies the guide flag and the three progress numbers into the mirror. Main thread; run by Init and
    // at the end of every frame.
    void RefreshMirror();
    const Mirror& mirror() const { return mirror_; }

    // The route event of the Android side (any thread).
    void OnRouteEvent(const std::optional<std::string>& path, const std::optional<std::string>& param);

    // Opens the lucky draw for a notification (isProcessingPush already set). When no lottery page shows
    // afterwards, no page will close to finish the push, so the flag is cleared at once. Main thread.
    void StartLotteryForPush(const std::string& source);

    std::atomic<bool> isProcessingPush{false};
    engine::java::Object mRouteHelper;
    engine::java::Object mMergeController;

    class RouteEventCallback;
    class MergeControllerCallback;

private:
    RouteHelper();

    Mirror mirror_;
    int refreshHook_ = 0;
};

// The player's switch for reminder dialogs shown outside the app ("OUTSIDE_DIALOG_IS_ON", on when 1,
// default on).
class OutsideDialogController {
public:
    static bool IsOn();
    static void SetIsOn(bool on);
};

}  // namespace game
