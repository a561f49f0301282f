/*
 * Reports usage and ad events to a Java manager object and reads a token from the Java core class.
 * The constructor gets a holder object from modules() and fetches both managers through its class;
 * the record methods then forward their arguments to mUsageManager, passing dictionaries through
 * Dictionary2Map first.
 */
#include "game/net/Orvane/Usage.h"

#include "game/net/Orvane/Orvane.h"

namespace game::Orvane {

namespace {

// A static method of the module holder's class.
engine::java::Object Module(const engine::java::Object& holder, const char* name) {
    // The holder serves only to give its class name; the method called is static, so the name
    // "usage" runs usage() on that class.
    return engine::java::Class::ForName(holder.ClassName()).CallStatic<engine::java::Object>(name);
}

}  // namespace

Usage::Usage() {
    engine::java::Object holder = Orvane::getNativeCore().CallStatic<engine::java::Object>("modules");
    // Checked before Module() asks the holder for its class name. The throw also ends the making
    // of Orvane, whose constructor builds Usage first.
    if (!holder)
        throw engine::java::Exception(Orvane::getNativeCore().Name(), "modules", "modules() gave null");
    mUsageManager = Module(holder, "usage");
    mBromarManager = Module(holder, "bromar");
}

void Usage::record(const std::string& path) {
    mUsageManager.Call<void>("record", path);
}

void Usage::record(const std::string& path, const Dictionary& value) {
    mUsageManager.Call<void>("record", path, Utility::Dictionary2Map(value));
}

void Usage::recordADFeaturePv(int adSpace) {
    mUsageManager.Call<void>("recordADFeaturePv", adSpace);
}

void Usage::recordADShouldShow(int adSpace, const Dictionary& values, const std::string& eventId) {
    mUsageManager.Call<void>("recordADShouldShow", adSpace, Utility::Dictionary2Map(values), eventId);
}

void Usage::recordADShown(int adSpace, const std::string& eventId, const std::string& placementId) {
    mUsageManager.Call<void>("recordADShown", adSpace, eventId, placementId);
}

void Usage::recordADClose(int adSpace, const std::string& eventId, const std::string& placementId) {
    mUsageManager.Call<void>("recordADClose", adSpace, eventId, placementId);
}

void Usage::recordADClick(int adSpace, const std::string& eventId, const std::string& placementId) {
    mUsageManager.Call<void>("recordADClick", adSpace, eventId, placementId);
}

std::optional<std::string> Usage::getToken() {
    // Asks the core class itself, not the usage manager, on each call; the token isn't kept here.
    return Orvane::getNativeCore().CallStatic<std::optional<std::string>>("getToken");
}

}  // namespace game::Orvane
