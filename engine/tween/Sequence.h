#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of tweens and callbacks placed on one timeline. Build it before its first pass: once it
// has started (or sits in another sequence) it no longer changes. A tween added to a sequence must not
// have started; from then on the sequence drives it (its own Pause/Kill/time scale do nothing, an
// endless loop count plays once). The sequence's ease (default Linear) and loops act on the whole
// timeline; an Incremental loop type behaves as Restart. Callbacks fire when play passes their time
// going forwards. When the target of a tween inside is destroyed the whole sequence is killed silently;
// Kill and TweensOf by target find a sequence by the targets of the tweens inside it too.
class Sequence : public Tween {
public:
    Sequence() = default;
    // A new empty sequence, registered like any tween.
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start time of the last tween appended, joined or inserted (0 when none).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    // The Tween settings, returning the sequence for chaining.
    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    Sequence& SetEase(Ease ease, float amplitude, float period = 0) {
        Tween::SetEase(ease, amplitude, period);
        return *this;
    }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUpdate(bool unscaledTime) {
        Tween::SetUpdate(unscaledTime);
        return *this;
    }
    Sequence& SetTimeScale(float scale) {
        Tween::SetTimeScale(scale);
        return *this;
    }
    Sequence& SetAutoKill(bool autoKill) {
        Tween::SetAutoKill(autoKill);
        return *this;
    }
    Sequence& SetId(std::string id) {
        Tween::SetId(std::move(id));
        return *this;
    }
    Sequence& SetTarget(Object* target) {
        Tween::SetTarget(target);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& OnStepComplete(std::function<void()> callback) {
        Tween::OnStepComplete(std::move(callback));
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> callback) {
        Tween::OnUpdate(std::move(callback));
        return *this;
    }

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace engine
