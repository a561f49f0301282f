#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/platform/PermissionUtils.h"

namespace game {

// The game's permission rules. Location and phone state: asked at most once a local day (the day is
// stored when a request starts), never again after three refusals, never while granted. Calendar: a
// refusal for good is counted silently the first time and opens the caller's denied dialog from then on.
class PermissionManager {
public:
    using PermissionsAction = PermissionUtils::PermissionsAction;

    static inline const std::string DENIED_LOCATION_COUNT = "DENIED_LOCATION_COUNT";
    static inline const std::string LAST_CHECK_LOCATION_TIMESTAMP = "LAST_CHECK_LOCATION_TIMESTAMP";
    static inline const std::string HAS_AUTO_CHECK_CALENDAR_PERMISSION = "HAS_AUTO_CHECK_CALENDAR_PERMISSION";
    static inline const std::string DENIED_CALENDAR_COUNT = "DENIED_CALENDAR_COUNT";
    static constexpr int MAX_LOCATION_DENIALS = 3;

    static const std::vector<std::string>& LocationPermissions();
    static const std::vector<std::string>& CalendarPermissions();

    static bool HasLocationPermission();
    // The stored last-check day differs from today ("yyyy-MM-dd"; an empty value always differs).
    static bool IsDateChange();
    static bool NeedCheckForOldUser();
    // `granted` as it is; a refusal first raises DeniedLocationCount, then calls `denied`.
    static void StartCheckLocationPermission(PermissionsAction granted, PermissionsAction denied);

    static bool HasCalendarPermission();
    static void StartCheckCalendarPermission(PermissionsAction granted, PermissionsAction denied,
                                             std::function<void()> onShowDeniedDialog);

    static bool HasAutoCheckCalendarPermission();
    static void SetHasAutoCheckCalendarPermission(bool value);
    static int DeniedLocationCount();
    static void SetDeniedLocationCount(int value);
    static int DeniedCalendarCount();
    static void SetDeniedCalendarCount(int value);
    static std::string LastCheckLocationTimestamp();
    static void SetLastCheckLocationTimestamp(const std::string& value);
};

}  // namespace game
