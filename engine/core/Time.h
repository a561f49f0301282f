#pragma once

#include <cstdint>

namespace engine {

// Frame time. Used on the main thread, except RealtimeSinceStartup (atomic, any thread).
// The frame loop calls BeginFrame once per frame; time spent paused goes through AdvanceRealtime,
// so real time is driven by the loop and is deterministic in tests.
class Time {
public:
    static float DeltaTime();  // scaled frame delta
    static float UnscaledDeltaTime();
    static double GameTime();  // scaled time since start
    static double UnscaledTime();
    static double RealtimeSinceStartup();  // includes pauses
    static int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative or non-finite values become 0

    static void BeginFrame(float unscaledDt);     // advances all of the above, FrameCount++
    static void AdvanceRealtime(double seconds);  // time spent paused
    static void Reset();
};

}  // namespace engine
