#pragma once

namespace game {

// The welfare feature's component classes under their type names: the welfare center and its dialogs,
// sign-in, the task bar and the task and achievement dialogs.
void RegisterWelfareComponents();

}  // namespace game
