#pragma once

namespace game {

// Switches the debug logs of the app's Java modules, web-view debugging and the SDK log together.
// Java failures reach the caller.
class AndroidDebugUtils {
public:
    static bool EnableLotteryLog();
    static void SetEnableLotteryLog(bool on);
    static bool EnableSdkGamePluginLog();
    static void SetEnableSdkGamePluginLog(bool on);
    static void EnableWebDebug(bool enable);
    static void EnableOrvaneDebug(bool enable);
    // Either Java log is on.
    static bool IsDebug();
    // Sets the lottery log, the game-plugin log, web debugging and the SDK log, in this order.
    static void SetIsDebug(bool on);
};

}  // namespace game
