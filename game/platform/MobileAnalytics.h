#pragma once

#include <string>

namespace game {

// The mobile analytics service, reached over the Java bridge (com.umeng.analytics.MobileAnalytics).
// Java failures reach the caller.
class MobileAnalytics {
public:
    static void Init(const std::string& appKey, const std::string& channel);
    static void CustomEvent(const std::string& name);
};

}  // namespace game
