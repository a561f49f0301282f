/*
 * Connects the simulated classes to the script and the call record. The four readers look a key up
 * with Script::Get and check the JSON kind before converting, so a null or a value of the wrong
 * kind gives the default instead of an exception.
 */
#include "sim/android/PlatformSim.h"

#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"

namespace sim::android::platform {

bool ScriptBool(std::string_view key, bool def) {
    auto v = Script::Get(key);
    return v && v->is_boolean() ? v->get<bool>() : def;
}

int ScriptInt(std::string_view key, int def) {
    auto v = Script::Get(key);
    // A number written with a fraction, even 2.0, is not an integer here and gives the default.
    return v && v->is_number_integer() ? v->get<int>() : def;
}

double ScriptDouble(std::string_view key, double def) {
    auto v = Script::Get(key);
    // Integers pass too: 3 reads as 3.0.
    return v && v->is_number() ? v->get<double>() : def;
}

std::string ScriptString(std::string_view key, std::string def) {
    auto v = Script::Get(key);
    return v && v->is_string() ? v->get<std::string>() : def;
}

engine::java::Class RegisterSingleton(engine::java::ClassBuilder builder) {
    // INSTANCE starts empty because its object needs the subclass, which in turn extends this
    // registered class.
    engine::java::Class cls = builder.StaticField("INSTANCE", engine::java::Value()).Register();
    // The object is of a subclass, so the class's field does not hold the class itself (a cycle that
    // would outlive a registry reset).
    engine::java::Class impl =
        engine::java::ClassBuilder(cls.Name() + "$Instance").Extends(cls.Name()).Register();
    cls.SetStatic("INSTANCE", impl.NewObject({}));
    return cls;
}

engine::java::Value Recorded(const std::string& className, const std::string& method,
                             const engine::java::Args& args) {
    PlatformRecord::Add(className, method, args);
    return {};
}

}  // namespace sim::android::platform
