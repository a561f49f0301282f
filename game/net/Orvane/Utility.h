#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/java/JavaBridge.h"

namespace game::Orvane {

// A dictionary as the SDK's calls take it: text keys in enumeration order; a value is a nested
// Dictionary, an int, float, double, long (int64_t), bool or a text.
using Dictionary = std::vector<std::pair<std::string, std::any>>;

// Conversions for the SDK's Java calls.
class Utility {
public:
    // A new java.util.HashMap with the entries in order: nested dictionaries become nested maps, numbers
    // and booleans their java.lang wrappers (made from the value's text form), texts stay texts. A value
    // of any other type throws std::invalid_argument naming its key.
    static engine::java::Object Dictionary2Map(const Dictionary& dict);
    // The app's distribution channel code (com.Varnel.business.dravo).
    static std::string GetChannelCode();

    // The engine's player class and the current activity, read when the class is first used.
    static const engine::java::Class& PlayerClass();
    static const engine::java::Object& activity();
};

}  // namespace game::Orvane
