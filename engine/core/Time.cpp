/*
 * Keeps the frame clocks, which move when BeginFrame is called, and a separate real-time clock
 * that AdvanceRealtime can also move. The frame values are plain variables for one thread; real
 * time is atomic.
 */
#include "engine/core/Time.h"

#include <atomic>
#include <cmath>

namespace engine {

namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
};

TimeState state;
std::atomic<double> realtime{0};

void AddRealtime(double seconds) {
    double current = realtime.load(std::memory_order_relaxed);
    // A failed exchange reloads current, so the sum is redone and no other thread's addition is
    // lost.
    while (!realtime.compare_exchange_weak(current, current + seconds, std::memory_order_relaxed)) {
    }
}

}  // namespace

float Time::DeltaTime() {
    return state.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return state.unscaledDeltaTime;
}
double Time::GameTime() {
    return state.gameTime;
}
double Time::UnscaledTime() {
    return state.unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return realtime.load(std::memory_order_relaxed);
}
int64_t Time::FrameCount() {
    return state.frameCount;
}
float Time::TimeScale() {
    return state.timeScale;
}

void Time::SetTimeScale(float scale) {
    state.timeScale = (std::isfinite(scale) && scale > 0) ? scale : 0.0f;
}

void Time::BeginFrame(float unscaledDt) {
    // A bad delta becomes a zero-length frame, which still counts in frameCount.
    if (!std::isfinite(unscaledDt) || unscaledDt < 0) unscaledDt = 0;
    state.unscaledDeltaTime = unscaledDt;
    // With dt 0.02 and scale 0.5, game time gains 0.01 while unscaled and real time gain 0.02.
    state.deltaTime = unscaledDt * state.timeScale;
    state.unscaledTime += unscaledDt;
    state.gameTime += state.deltaTime;
    state.frameCount++;
    AddRealtime(unscaledDt);
}

void Time::AdvanceRealtime(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) AddRealtime(seconds);
}

// Puts the time scale back to 1 as well.
void Time::Reset() {
    state = TimeState{};
    realtime.store(0, std::memory_order_relaxed);
}

}  // namespace engine
