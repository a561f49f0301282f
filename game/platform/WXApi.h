#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/net/InFlightFlag.h"
#include "game/platform/WXRecords.h"

namespace game {

// Exchanges the messaging app's authorisation code for the player's openid on the game server and
// hands the openid to the cash controller. One exchange at a time.
class WXApi {
public:
    using Result = std::function<void(bool ok, std::optional<WXOpenIdResp> resp)>;

    static inline InFlightFlag IsGettingWXOpenId{"WXApi.IsGettingWXOpenId"};

    // A call while one is in flight answers (false, none) at once and sends nothing. An answer with an
    // openid stores it (UpdateWXOpenId) and then answers (true, answer); an answer without one (no data,
    // no or an empty openid) or a failure answers (false, none) and leaves the cached openid alone. The
    // exchange is a claim on the server-call road (ServerCall). The answer comes on the main thread.
    static void GetWXOpenId(const std::string& authCode, Result onSuccess);
};

}  // namespace game
