#pragma once

#include <optional>
#include <string>

namespace game {

// The app's widget and launch utilities. Java failures reach the caller.
class GamePluginUtils {
public:
    // The app goes to the home screen instead of quitting.
    static void BackToHome();
    // Opens the system settings page of the app.
    static void GoToSetting();
    // The launch type carried by the intent that opened the app, or none.
    static std::optional<std::string> ParseLaunchType();
    static void ClearIntentLaunchType();
    // The install was upgraded from an earlier version.
    static bool IsUpdateUser();
};

}  // namespace game
