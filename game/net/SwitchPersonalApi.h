#pragma once

namespace game {

// Tells the server that the player turned personalised recommendations over (the request carries no
// value); a call while one is in flight is dropped.
class SwitchPersonalApi {
public:
    static inline bool IsSwitchPersonalStatus = false;
    static void SwitchPersonalStatus();
};

}  // namespace game
