#pragma once

#include "game/net/InFlightFlag.h"

namespace game {

// Tells the server that the player turned personalised recommendations over (the request carries no
// value); a call while one is in flight is dropped. A switch must not be sent twice: it is a claim on the
// server-call road (ServerCall), with a request id.
class SwitchPersonalApi {
public:
    static inline InFlightFlag IsSwitchPersonalStatus{"SwitchPersonalApi.IsSwitchPersonalStatus"};
    static void SwitchPersonalStatus();
};

}  // namespace game
