#pragma once

namespace test {

// The game's global state as it was before the test: every singleton dropped (the next use builds it
// again from stored settings), the event bus emptied, the in-flight flags of every API cleared, no drag
// under way, the simulated Android side with nothing scripted and an empty record, and no store notice
// waiting. The harness calls it after its last teardown, so no test leaves state to the next.
void ResetGameState();

// What a new process of the game starts without: the singletons, the in-flight flags and the drag
// state. The event bus and the simulated sides stay as the test set them up. The
// harness calls it before it first boots; a test that restarts the program calls it after the restart.
void ResetGameProcess();

}  // namespace test
