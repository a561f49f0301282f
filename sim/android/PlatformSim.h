#pragma once

#include <string>
#include <string_view>

#include "engine/java/JavaRegistry.h"

// Helpers shared by the simulated SDK and app classes (not part of the sim's public API).
namespace sim::android::platform {

inline constexpr const char* kAnalyticsClass = "com.umeng.analytics.MobileAnalytics";

// Script reads with a default for an unset key or a value of another kind.
bool ScriptBool(std::string_view key, bool def);
int ScriptInt(std::string_view key, int def);
double ScriptDouble(std::string_view key, double def);
std::string ScriptString(std::string_view key, std::string def);

// Registers a class and sets its static field "INSTANCE" to a new object of it (the Kotlin singleton
// form; the object's class is "<name>$Instance", a subclass). The builder must not declare INSTANCE.
engine::java::Class RegisterSingleton(engine::java::ClassBuilder builder);

// Records the call (PlatformRecord) and returns nothing: the body of a method that only logs.
engine::java::Value Recorded(const std::string& className, const std::string& method,
                             const engine::java::Args& args);

}  // namespace sim::android::platform
