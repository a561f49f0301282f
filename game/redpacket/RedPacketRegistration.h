#pragma once

namespace game {

// The red packets' component classes under their type names: the countdown, energy and floor red
// packets, their dialogs, the envelope page and the cash-value challenge.
void RegisterRedPacketComponents();

}  // namespace game
