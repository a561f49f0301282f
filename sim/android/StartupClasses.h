#pragma once

#include <string>

// The app's Java classes of the start-up road: the messaging-app module (app id, login, share), the
// permission plugin and the sign-in calendar helper. Callbacks come on the simulated UI thread.
namespace sim::android {

// Registers all of them and resets their state (Install calls it).
void RegisterStartupClasses();

// The families, one source file each.
void RegisterAppWeChat();
void RegisterAppPermissions();
void RegisterAppCalendar();

// What tests read and set of the simulated state. Thread-safe.
class StartupSim {
public:
    // The runtime permissions the player has granted.
    static bool IsPermissionGranted(const std::string& permission);
    static void SetPermissionGranted(const std::string& permission, bool granted);
    // Permission requests made so far (startCheckPermission calls).
    static int PermissionRequestCount();
    // The sign-in reminder events are in the calendar.
    static bool CalendarEventsAdded();
    // The app id the messaging-app module holds.
    static std::string WXAppId();
    static void SetWXAppId(const std::string& appId);  // empty: none registered
};

}  // namespace sim::android
