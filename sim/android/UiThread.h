#pragma once

#include <cstddef>
#include <functional>

namespace sim::android {

// The simulated Android side's UI thread: Java-bridge callbacks (proxies) run on it, as on a phone.
// Work runs in order of due time, then of posting. An exception from work is logged, not propagated.
class UiThread {
public:
    static void Start();  // idempotent
    // Stops the thread and drops the work still queued. Not from the UI thread itself.
    static void Stop();
    static bool IsRunning();
    static bool IsUiThread();
    static void Post(std::function<void()> fn, double delaySeconds = 0);
    static size_t PendingCount();
    // Blocks until no work is due and none is running (including work that work posted); tests call it at
    // every step so results are deterministic. False when `timeoutSeconds` pass first. Returns at once on
    // the UI thread itself or when the thread is not running.
    static bool WaitIdle(double timeoutSeconds = 10);
    // The clock of delayed work in seconds (default: a steady clock). With another source, delayed work
    // becomes due when that clock reaches it; WaitIdle and a 10 ms poll notice it.
    static void SetTimeSource(std::function<double()> now);
};

}  // namespace sim::android
