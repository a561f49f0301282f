#pragma once

#include <optional>
#include <string>

#include "engine/java/JavaBridge.h"
#include "game/net/Orvane/Utility.h"

namespace game::Orvane {

// The SDK's usage statistics module (held by Orvane::Orvane). Calls are synchronous Java calls; a Java
// failure reaches the caller.
class Usage {
public:
    // Fetches the usage and ad modules from the core's module holder.
    Usage();

    void record(const std::string& path);
    void record(const std::string& path, const Dictionary& value);
    void recordADFeaturePv(int adSpace);
    void recordADShouldShow(int adSpace, const Dictionary& values, const std::string& eventId);
    void recordADShown(int adSpace, const std::string& eventId, const std::string& placementId);
    void recordADClose(int adSpace, const std::string& eventId, const std::string& placementId);
    void recordADClick(int adSpace, const std::string& eventId, const std::string& placementId);
    // The SDK's login token; none when the Java side gives none. Read anew on every call.
    std::optional<std::string> getToken();

    engine::java::Object mUsageManager;
    engine::java::Object mBromarManager;
};

}  // namespace game::Orvane
