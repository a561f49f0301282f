/*
 * Forwards analytics calls to static Java methods; the class is looked up anew on each call.
 */
#include "game/platform/MobileAnalytics.h"

#include "engine/java/JavaBridge.h"

namespace game {

namespace {

engine::java::Class Service() {
    constexpr const char* kName = "com.umeng.analytics.MobileAnalytics";
    engine::java::Class cls = engine::java::Class::ForName(kName);
    // An empty class is turned into an exception here, so callers use the result untested.
    if (!cls) throw engine::java::Exception::ClassNotFound(kName, "init");
    return cls;
}

}  // namespace

void MobileAnalytics::Init(const std::string& appKey, const std::string& channel) {
    Service().CallStatic<void>("init", appKey, channel);
}

void MobileAnalytics::CustomEvent(const std::string& name) {
    Service().CallStatic<void>("onEvent", name);
}

}  // namespace game
