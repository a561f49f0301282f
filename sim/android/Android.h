#pragma once

// The simulated Android side: every Java class the game calls, registered in the Java bridge, with its own
// UI thread (UiThread.h) and an outcome script (Script.h).
namespace sim::android {

// Registers the simulated classes, routes the bridge's UI-thread work to the UI thread and starts it, and
// applies the script's launch intent. Loads the script file named by "sim.androidScript" when configured
// (throws std::runtime_error naming the file when it is bad). Idempotent.
void Install();
// Stops the UI thread (dropping queued work) and restores the bridge to its built-in classes. The script
// stays as it is (Script::Reset clears it).
void Shutdown();
bool IsInstalled();

}  // namespace sim::android
