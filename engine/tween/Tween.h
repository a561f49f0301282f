#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenCore;

// What a tween does when one loop ends and another begins.
enum class LoopType {
    Restart,      // back to the start value
    Yoyo,         // plays backwards, then forwards again
    Incremental,  // continues from the end value, adding the change again
};

// A handle to a running tween (a value type: copies share the tween). Tweens come from the factories in
// Tweens.h and run in the engine's tween phase until they complete (and auto-kill) or are killed.
// Every method of an empty handle, or of a killed tween, does nothing.
//
// Timing: a new tween first advances in the next tween pass (the same frame when created in Update);
// its start value is read when it first runs after its delay; a tween of duration 0 applies its end
// value in that pass. Callbacks run in this order within one pass: for every loop that ended, the end
// value of that loop and OnStepComplete; then the current value and OnUpdate; then OnComplete.
// A tween whose target has been destroyed is killed silently (no callbacks).
class Tween {
public:
    Tween() = default;

    // The default ease is OutQuad (kDefaultEase); sequences default to Linear.
    Tween& SetEase(Ease ease);
    // With the overshoot (Back), amplitude (Elastic) or leg count (Flash), and the period (Elastic).
    Tween& SetEase(Ease ease, float amplitude, float period = 0);
    // `count` plays in all (default 1); -1 (or any negative count) repeats endlessly.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is added to the start value instead of replacing it.
    Tween& SetRelative(bool relative = true);
    // Runs on unscaled time (ignores Time::TimeScale) when true.
    Tween& SetUpdate(bool unscaledTime);
    // This tween's own speed factor (default 1); negative becomes 0.
    Tween& SetTimeScale(float scale);
    // Killed once complete (default true); when false it stays, stopped, until killed or restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);
    // The object it changes, for Kill and TweensOf by target (the factories set it).
    Tween& SetTarget(Object* target);

    Tween& OnComplete(std::function<void()> callback);
    // At the end of every loop (every leg of a yoyo), the last one included.
    Tween& OnStepComplete(std::function<void()> callback);
    // Every time it applies a value.
    Tween& OnUpdate(std::function<void()> callback);

    void Pause();
    void Play();
    // Kills the tween; with `complete`, first jumps to its end and runs its callbacks.
    void Kill(bool complete = false);
    // Jumps to the end (of the first loop when endless) and runs OnComplete.
    void Complete();
    // Back to the start value and plays again from the beginning (delay included).
    void Restart();

    bool IsActive() const;   // not killed
    bool IsPlaying() const;  // active, not paused and not complete
    bool IsComplete() const;
    // Seconds played after the delay, all loops included.
    float Elapsed() const;
    // One loop; with `includeLoops`, all of them (infinity when endless). The delay is not included.
    float Duration(bool includeLoops = false) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    const std::string& Id() const;
    Object* Target() const;

    explicit operator bool() const { return core_ != nullptr; }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

    // The shared state (for the tween module's own classes).
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
