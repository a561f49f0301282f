/*
 * Switches the sign-in reminder on and off by calling a Java helper, storing the switch and then
 * announcing the change. Switching on through SetIsOn acts at once, while switching off just opens
 * a dialog.
 */
#include "game/platform/CalendarController.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/framework/SettingsExt.h"
#include "game/platform/AndroidClassUtils.h"
#include "game/platform/PermissionManager.h"
#include "game/welfare/SignInRemindCloseDialog.h"

namespace game {

CalendarController& CalendarController::GetInstance() {
    if (!_instance) _instance.reset(new CalendarController());
    return *_instance;
}

CalendarController::CalendarController() {
    // A bridge failure is logged and leaves the helper unset. Adding and removing then skip the
    // Java call but still store the switch and send the event.
    try {
        activity = AndroidClassUtils::GetVelmorActivity();
        calendarVelmorHelper = AndroidClassUtils::GetKtObject(JAVA_HELPER);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("CalendarController: ") + e.what());
    }
}

bool CalendarController::IsOn() const {
    return PermissionManager::HasCalendarPermission() && SettingsExt::GetBool(SIGN_IN_CALENDAR_IS_ON, false);
}

void CalendarController::SetIsOn(bool on) {
    if (!PermissionManager::HasCalendarPermission()) return;
    if (on) {
        AddCalendarEvents();
    } else {
        // Nothing is stored or announced at this point, so IsOn stays true while the dialog is
        // open.
        SignInRemindCloseDialog::Show();
    }
}

void CalendarController::AddCalendarEvents() {
    if (calendarVelmorHelper) calendarVelmorHelper.Call<void>("addCalendarEvents", activity);
    // The switch is stored before the event goes out, so a listener that asks IsOn sees the new
    // state.
    SettingsExt::SetBool(SIGN_IN_CALENDAR_IS_ON, true);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REFRESH_SIGN_IN_CALENDAR_TOGGLE, nullptr,
                                           nullptr);
}

void CalendarController::RemoveCalendarEvents() {
    if (calendarVelmorHelper) calendarVelmorHelper.Call<void>("removeCalendarEvents", activity);
    SettingsExt::SetBool(SIGN_IN_CALENDAR_IS_ON, false);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REFRESH_SIGN_IN_CALENDAR_TOGGLE, nullptr,
                                           nullptr);
}

}  // namespace game
