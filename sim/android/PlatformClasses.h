#pragma once

// The simulated Java classes of the platform services: the maker SDK (ads, usage, A/B), the app's ad
// switches, utilities, route and merge modules, and the mobile analytics service.
namespace sim::android {

// Registers all of them (Install calls it); clears the platform record and the route subscriptions.
void RegisterPlatformClasses();

// The families, one source file each.
void RegisterOrvaneSdk();
void RegisterAppAds();
void RegisterAppUtilities();
void RegisterAppRoutes();

}  // namespace sim::android
