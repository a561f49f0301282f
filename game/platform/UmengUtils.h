#pragma once

namespace game {

// Starts the mobile analytics service once the player has accepted the privacy terms.
class UmengUtils {
public:
    // Nothing before consent; otherwise starts the service with the configured app key ("analytics.appKey")
    // and the channel code. Failures are dropped. No guard against a second start.
    static void TryInit();
};

}  // namespace game
