/*
 * Resolves Java classes by name on each call and reads their static fields; a class that is not
 * found comes back empty and is turned into an exception before a field is read.
 */
#include "game/platform/AndroidClassUtils.h"

namespace game {

engine::java::Class AndroidClassUtils::GetClass(const std::string& className) {
    return engine::java::Class::ForName(className);
}

engine::java::Object AndroidClassUtils::GetKtObject(const std::string& className) {
    engine::java::Class cls = GetClass(className);
    if (!cls) throw engine::java::Exception::ClassNotFound(className, "INSTANCE");
    return cls.GetStatic<engine::java::Object>("INSTANCE");
}

engine::java::Object AndroidClassUtils::KtObjectOrNone(const std::string& className) {
    return GuardedJavaCall("AndroidClassUtils.KtObjectOrNone(" + className + ")", [&] {
        // An absent class is tested here first and gives an empty object without a warning; only
        // an exception from the bridge reaches the guard's log.
        return GetClass(className) ? GetKtObject(className) : engine::java::Object();
    });
}

engine::java::Object AndroidClassUtils::GetVelmorActivity() {
    engine::java::Class player = GetClass(std::string(engine::java::kPlayerClassName));
    if (!player)
        throw engine::java::Exception::ClassNotFound(std::string(engine::java::kPlayerClassName),
                                                     "currentActivity");
    return player.GetStatic<engine::java::Object>("currentActivity");
}

}  // namespace game
