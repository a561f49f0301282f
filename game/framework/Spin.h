#pragma once

namespace engine {
class Transform;
}

namespace game {

// Turns a dialog's light rays for ever: one full turn about z every `secondsPerTurn`, linear, restarted
// each turn. Tweens already running on the transform are killed first. Nothing for none.
void SpinForever(engine::Transform* transform, float secondsPerTurn = 3.0f);

}  // namespace game
