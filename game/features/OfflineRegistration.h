#pragma once

namespace game {

// Registers the offline-earnings, new-worker and free-worker dialogs under their type names and sets the
// start-up road's entry for the offline dialog after a launch from a notification. Idempotent.
void RegisterOfflineAndWorkerDialogs();

}  // namespace game
