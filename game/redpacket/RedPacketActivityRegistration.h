#pragma once

namespace game {

// Registers the countdown and energy red packets (ActivityManager and the two main-screen buttons) and
// the floor red packets under their type names, and answers the start-up road's and the merge board's
// entries for them (StartupNeighbours, MergeNeighbours). Idempotent.
void RegisterRedPacketActivity();

}  // namespace game
