// The app's calendar helper: adds and removes the daily sign-in reminder events (a Kotlin object, reached
// through its INSTANCE). The desktop keeps only whether the events are in.

#include <atomic>

#include "sim/android/PlatformRecord.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/StartupClasses.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::Value;

constexpr const char* kCalendarHelper = "com.Pelto.games.free.stackora.android.CalendarVelmorHelper";

std::atomic<bool> eventsAdded{false};

}  // namespace

void RegisterAppCalendar() {
    eventsAdded = false;
    platform::RegisterSingleton(
        ClassBuilder(kCalendarHelper)
            .Method("addCalendarEvents", {"android.app.Activity"},
                    [](const Object&, const Args& a) -> Value {
                        eventsAdded = true;
                        return platform::Recorded(kCalendarHelper, "addCalendarEvents", a);
                    })
            .Method("removeCalendarEvents", {"android.app.Activity"},
                    [](const Object&, const Args& a) -> Value {
                        eventsAdded = false;
                        return platform::Recorded(kCalendarHelper, "removeCalendarEvents", a);
                    }));
}

bool StartupSim::CalendarEventsAdded() {
    return eventsAdded;
}

}  // namespace sim::android
