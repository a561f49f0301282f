#pragma once

namespace game {

// The lucky draw's component classes under their type names: its page, views and dialogs, the lottery
// bubble and the flip cards.
void RegisterLotteryComponents();

}  // namespace game
