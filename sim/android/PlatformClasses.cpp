/*
 * Empties the platform record first, then runs the four family registrations, so recording starts
 * afresh.
 */
#include "sim/android/PlatformClasses.h"

#include "sim/android/PlatformRecord.h"

namespace sim::android {

void RegisterPlatformClasses() {
    PlatformRecord::Clear();
    RegisterOrvaneSdk();
    RegisterAppAds();
    RegisterAppUtilities();
    RegisterAppRoutes();
}

}  // namespace sim::android
