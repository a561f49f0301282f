#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/java/JavaBridge.h"

namespace sim::android {

// What the game asked of the simulated SDK and app classes (ads, usage, A/B, utilities, routes), in call
// order, for tests and the program's log. Thread-safe.
struct RecordedCall {
    std::string className;  // the Java class (for INSTANCE objects, the class of the object)
    std::string method;
    engine::java::Args args;
    bool onUiThread = false;  // made on the simulated UI thread
};

// One usage event as the SDK's usage module received it.
struct UsageEvent {
    std::string path;
    bool withMap = false;  // the two-argument record (a map, possibly empty)
    std::vector<std::pair<std::string, std::string>> pairs;  // the map's entries as text, in order
};

class PlatformRecord {
public:
    static void Add(std::string className, std::string method, engine::java::Args args);
    static std::vector<RecordedCall> Calls();
    static std::vector<RecordedCall> Calls(std::string_view method);  // of one method name
    static size_t Count(std::string_view method);
    static void Clear();

    // The plain usage records (record(path) and record(path, map)), in order.
    static std::vector<UsageEvent> UsageEvents();
    // The analytics service's custom events, in order.
    static std::vector<std::string> AnalyticsEvents();
    // The A/B diversions triggered, in order.
    static std::vector<std::string> Diversions();
};

}  // namespace sim::android
