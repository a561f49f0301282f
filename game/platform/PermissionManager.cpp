/*
 * Decides when the location and calendar permissions may be asked for, and records the refusals.
 * PermissionUtils does the actual checks and requests; the counts, the last-check day and the
 * auto-check flag live in stored settings, so the rules hold across runs. Callers ask
 * NeedCheckForOldUser first, because StartCheckLocationPermission itself tests neither the day nor
 * the refusal limit. Refusals are counted in the callbacks, some time after the request was
 * started.
 */
#include "game/platform/PermissionManager.h"

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/framework/SettingsExt.h"

namespace game {

namespace {
// The day of the last location check, as it is stored.
std::string LocationCheckDay() {
    // IsDateChange compares this text for equality with the stored one, so the writer and the
    // reader must share this one format.
    return engine::Format::Date(engine::Clock::LocalNow(), "yyyy-MM-dd");
}
}  // namespace

const std::vector<std::string>& PermissionManager::LocationPermissions() {
    static const std::vector<std::string> group = {PermissionUtils::ACCESS_COARSE_LOCATION,
                                                   PermissionUtils::ACCESS_FINE_LOCATION,
                                                   PermissionUtils::READ_PHONE_STATE};
    return group;
}

const std::vector<std::string>& PermissionManager::CalendarPermissions() {
    static const std::vector<std::string> group = {PermissionUtils::READ_CALENDAR,
                                                   PermissionUtils::WRITE_CALENDAR};
    return group;
}

bool PermissionManager::HasLocationPermission() {
    // The whole group must be granted: with both location permissions granted but the phone state
    // refused, this is still false.
    return !PermissionUtils::GetInstance().HasDeniedPermission(LocationPermissions());
}

bool PermissionManager::IsDateChange() {
    return LastCheckLocationTimestamp() != LocationCheckDay();
}

bool PermissionManager::NeedCheckForOldUser() {
    // With a permission missing and a new day, a count of 2 allows one more request and a count of
    // 3 ends them. The stored values are read only when a permission is missing.
    return !HasLocationPermission() && IsDateChange() && DeniedLocationCount() < MAX_LOCATION_DENIALS;
}

void PermissionManager::StartCheckLocationPermission(PermissionsAction granted, PermissionsAction denied) {
    PermissionUtils::GetInstance().StartCheckPermission(LocationPermissions(), std::move(granted),
                                                        [denied](const std::vector<std::string>& list) {
                                                            // Raised before the caller's callback, which
                                                            // therefore already reads the new count.
                                                            SetDeniedLocationCount(DeniedLocationCount() + 1);
                                                            if (denied) denied(list);
                                                        });
    // Stored as soon as the request has started, without waiting for the answer, so a request left
    // unanswered also uses up the day. If starting it throws, the day is not stored.
    SetLastCheckLocationTimestamp(LocationCheckDay());
}

bool PermissionManager::HasCalendarPermission() {
    return !PermissionUtils::GetInstance().HasDeniedPermission(CalendarPermissions());
}

void PermissionManager::StartCheckCalendarPermission(PermissionsAction granted, PermissionsAction denied,
                                                     std::function<void()> onShowDeniedDialog) {
    PermissionUtils::GetInstance().StartCheckPermission(
        CalendarPermissions(), std::move(granted),
        [denied, onShowDeniedDialog](const std::vector<std::string>& list) {
            if (denied) denied(list);
            PermissionUtils& utils = PermissionUtils::GetInstance();
            // Both permissions must still be askable to stop here; one refused for good is enough
            // to go on to the count.
            if (utils.ShouldShowRequestPermissionRationale(PermissionUtils::READ_CALENDAR) &&
                utils.ShouldShowRequestPermissionRationale(PermissionUtils::WRITE_CALENDAR))
                return;  // the player can still be asked
            int seen = DeniedCalendarCount() + 1;
            // The first refusal for good gives 1, which is stored. The next gives 2, which is not
            // stored but opens the dialog, so the count stays at 1 and later refusals take the
            // same path.
            if (seen <= 1) {
                SetDeniedCalendarCount(seen);
            } else if (onShowDeniedDialog) {
                onShowDeniedDialog();
            }
        });
}

bool PermissionManager::HasAutoCheckCalendarPermission() {
    return SettingsExt::GetBool(HAS_AUTO_CHECK_CALENDAR_PERMISSION, false);
}
void PermissionManager::SetHasAutoCheckCalendarPermission(bool value) {
    SettingsExt::SetBool(HAS_AUTO_CHECK_CALENDAR_PERMISSION, value);
}
int PermissionManager::DeniedLocationCount() {
    return engine::Settings::GetInt(DENIED_LOCATION_COUNT, 0);
}
void PermissionManager::SetDeniedLocationCount(int value) {
    engine::Settings::SetInt(DENIED_LOCATION_COUNT, value);
}
int PermissionManager::DeniedCalendarCount() {
    return engine::Settings::GetInt(DENIED_CALENDAR_COUNT, 0);
}
void PermissionManager::SetDeniedCalendarCount(int value) {
    engine::Settings::SetInt(DENIED_CALENDAR_COUNT, value);
}
std::string PermissionManager::LastCheckLocationTimestamp() {
    return engine::Settings::GetString(LAST_CHECK_LOCATION_TIMESTAMP, "");
}
void PermissionManager::SetLastCheckLocationTimestamp(const std::string& value) {
    engine::Settings::SetString(LAST_CHECK_LOCATION_TIMESTAMP, value);
}

}  // namespace game
