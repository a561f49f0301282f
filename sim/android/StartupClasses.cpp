/*
 * Calls the three family registrations in turn: messaging app, permissions, calendar.
 */
#include "sim/android/StartupClasses.h"

namespace sim::android {

void RegisterStartupClasses() {
    RegisterAppWeChat();
    RegisterAppPermissions();
    RegisterAppCalendar();
}

}  // namespace sim::android
