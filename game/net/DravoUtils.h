#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Two calls into the maker SDK's utilities.
class DravoUtils {
public:
    // True when the server locator's full address names the beta game server's host (configuration
    // "server.beta"). The host is compared exactly (letter case aside), never as a substring; a missing or
    // unreadable address is false. Asked anew on every call.
    static bool IsTestServer();
    // Tells the maker's Android side that the player accepted the privacy terms.
    static void ToggleAcceptedGdpr();

    // The host of an address, or of a bare host with an optional port or path; none when unreadable.
    static std::optional<std::string> HostOf(std::string_view address);
};

}  // namespace game
