#pragma once

namespace game {

// Which world axis a frame animation's slide moves along.
enum class TweenModifierType { movex_yoyo = 0, movey_yoyo = 1 };

}  // namespace game
