#pragma once

namespace game {

// Registers the red-packet dialogs (the two red-packet dialogs, the box and the envelope page) under
// their type names, and has the dialogs ask the guide about its merge-worker step. Idempotent.
void RegisterRedPacketDialogs();

}  // namespace game
