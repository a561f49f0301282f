#pragma once

namespace game {

// Every execution order the game's components declare (Component::ExecutionOrder; lower runs first in
// each frame pass, 0 when a class declares none). The game scene's first frame relies on it: the dialog
// roots reach the dialog manager before any component's first frame can open a dialog, the tower scene
// sets its camera before its touch handler reads it, and the lifecycle, which dispatches "App:Start"
// from its first frame, runs after every listener has subscribed in its own.
struct ExecutionOrder {
    static constexpr int GameManager = -100;
    static constexpr int BuildGame = 10;
    static constexpr int BuildGameTouchHandler = 20;
    static constexpr int GameLifeCycle = 100;
};

}  // namespace game
