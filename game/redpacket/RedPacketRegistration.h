#pragma once

namespace game {

// Sets the entries that the board and the start-up road ask of the red-packet state and claims
// (MergeNeighbours, StartupNeighbours). The red-packet core has no component classes of its own; the
// dialogs and the activity register theirs in RegisterRedPacketDialogs / RegisterRedPacketActivity.
// Idempotent.
void RegisterRedPacketComponents();

}  // namespace game
