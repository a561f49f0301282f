#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"

namespace game {

// Looks up the app's Java classes and singletons. Nothing is cached; Java failures reach the caller.
class AndroidClassUtils {
public:
    // The Java class of that full name (empty when absent).
    static engine::java::Class GetClass(const std::string& className);
    // The class's singleton object (its static field INSTANCE); a missing class throws.
    static engine::java::Object GetKtObject(const std::string& className);
    // The same, or none when the class is missing or the bridge fails (logged).
    static engine::java::Object KtObjectOrNone(const std::string& className);
    // The current Android activity (the player class's static currentActivity).
    static engine::java::Object GetVelmorActivity();
};

// One guarded call to the Java side: a Java exception is logged as a warning under `where` and gives an
// empty result.
template <class F>
auto GuardedJavaCall(std::string_view where, F&& call) -> decltype(call()) {
    try {
        return call();
    } catch (const engine::java::Exception& e) {
        engine::Log::Warning(std::string(where) + ": " + e.what());
    }
    if constexpr (!std::is_void_v<decltype(call())>) return {};
}

}  // namespace game
