/*
 * Wraps a click callback in a handler that decides from the time between taps whether to run it.
 * Each registration makes its own state on the heap, which the handler keeps alive and updates;
 * the int from AddListener goes back to the caller.
 */
#include "game/framework/OnAntiShakeClickListener.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

int64_t OnAntiShakeClickListener::NowMs() {
    return static_cast<int64_t>(std::llround(engine::Time::RealtimeSinceStartup() * 1000.0));
}

int OnAntiShakeClickListener::AddAntiShakeListener(engine::Event<>& clickEvent, std::function<void()> call,
                                                   int64_t internalTimeMs) {
    struct State {
        int64_t interval;
        int64_t lastAccepted;
        std::function<void()> call;
    };
    // Dating the last accepted tap one interval back lets a tap right after registration pass.
    auto state = std::make_shared<State>(State{internalTimeMs, NowMs() - internalTimeMs, std::move(call)});
    return clickEvent.AddListener([state] {
        int64_t now = NowMs();
        if (now - state->lastAccepted < state->interval) {
            engine::Log::Info("AddAntiShakeListener.anti");
            return;
        }
        if (state->call) state->call();
        // Set after the call but to the time read before it, so time spent in `call` counts
        // towards the interval.
        state->lastAccepted = now;
    });
}

int OnAntiShakeClickListener::AddXCountListener(engine::Event<>& clickEvent, std::function<void()> call,
                                                int64_t internalTimeMs, int count) {
    struct State {
        int64_t interval;
        int64_t lastTap;
        int quickTaps;
        int required;
        std::function<void()> call;
    };
    // lastTap starts at registration, so a first tap within the interval already counts as quick.
    auto state = std::make_shared<State>(State{internalTimeMs, NowMs(), 0, count, std::move(call)});
    return clickEvent.AddListener([state] {
        int64_t now = NowMs();
        if (now - state->lastTap < state->interval) {
            ++state->quickTaps;
            state->lastTap = now;
            engine::Log::Info("AddXCountListener.xcount=" + std::to_string(state->quickTaps));
            // Registered at 0 with interval 500 and count 3, taps at 1000, 1200, 1400 and 1600 run
            // `call` on the fourth, since the slow first one only starts the series.
            if (state->quickTaps >= state->required) {
                state->quickTaps = 0;
                if (state->call) state->call();
            }
        } else {
            state->quickTaps = 0;
            state->lastTap = now;
        }
    });
}

}  // namespace game
