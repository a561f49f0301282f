#pragma once

namespace game {

// The lottery page, its views and its dialogs. Idempotent.
void RegisterLotteryViews();

}  // namespace game
