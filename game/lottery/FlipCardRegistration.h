#pragma once

namespace game {

// The flip-card page and its cards.
void RegisterFlipCardComponents();

}  // namespace game
