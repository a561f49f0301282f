#pragma once

namespace game {

// Registers the countdown and energy red packets (ActivityManager and the two main-screen buttons) and
// the floor red packets under their type names. Idempotent.
void RegisterRedPacketActivity();

}  // namespace game
