#pragma once

#include <string>

#include "engine/java/JavaBridge.h"

namespace game {

// Looks up the app's Java classes and singletons. Nothing is cached; Java failures reach the caller.
class AndroidClassUtils {
public:
    // The Java class of that full name (empty when absent).
    static engine::java::Class GetClass(const std::string& className);
    // The class's singleton object (its static field INSTANCE); a missing class throws.
    static engine::java::Object GetKtObject(const std::string& className);
    // The current Android activity (the player class's static currentActivity).
    static engine::java::Object GetVelmorActivity();
};

}  // namespace game
