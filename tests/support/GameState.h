#pragma once

namespace test {

// What a new process of the game starts without: every singleton dropped (the next use builds it again
// from stored settings), no static data table loaded, no sound played, no store notice waiting, the event
// bus emptied, every in-flight flag cleared, no drag under way, the route, start-time and debug state
// unset. The simulated sides (the Android side's script and record, the server's accounts) stay as they
// are, as they would outside the process. The harness calls it before every boot, a restart's too.
void ResetGameProcess();

// The game's global state as it was before the test: ResetGameProcess, and the simulated Android side
// with nothing scripted and an empty record. The harness calls it after its last teardown, so no test
// leaves state to the next.
void ResetGameState();

}  // namespace test
