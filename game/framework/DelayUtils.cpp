#include "game/framework/DelayUtils.h"

#include "engine/core/MainThread.h"
#include "game/framework/StaticRoutine.h"

namespace game {

void DelayUtils::StartDelaySafely(std::function<void()> command, float delaySeconds) {
    if (!engine::MainThread::IsMainThread()) {
        // Native callbacks arrive on other threads: the routine starts on the main thread.
        engine::MainThread::Post([command = std::move(command), delaySeconds]() mutable {
            StartDelaySafely(std::move(command), delaySeconds);
        });
        return;
    }
    StaticRoutine::StartRoutine(Delay(std::move(command), delaySeconds));
}

engine::Routine DelayUtils::Delay(std::function<void()> command, float delaySeconds) {
    co_await engine::Wait(delaySeconds);
    if (command) command();
}

}  // namespace game
