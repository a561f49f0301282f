#pragma once

#include <memory>
#include <string>

#include "engine/java/JavaBridge.h"

namespace game {

// The daily sign-in reminder in the phone's calendar, written by the app's calendar helper. The switch
// "SIGN_IN_CALENDAR_IS_ON" counts only while the calendar permission is held; every change is announced
// on "Event:RefreshSignInCalendarToggle".
class CalendarController {
public:
    static inline const std::string SIGN_IN_CALENDAR_IS_ON = "SIGN_IN_CALENDAR_IS_ON";
    static inline const std::string JAVA_HELPER =
        "com.Pelto.games.free.stackora.android.CalendarVelmorHelper";

    static CalendarController& GetInstance();

    bool IsOn() const;
    // Nothing without the permission; on adds the events, off asks for confirmation first.
    void SetIsOn(bool on);
    void AddCalendarEvents();
    void RemoveCalendarEvents();

    engine::java::Object activity;
    engine::java::Object calendarVelmorHelper;  // none when the app has no calendar helper

private:
    CalendarController();

    static inline std::unique_ptr<CalendarController> _instance;
};

}  // namespace game
