#pragma once

namespace game {

// The task bar and the task and achievement dialogs.
void RegisterTaskComponents();

}  // namespace game
