/*
 * Forwards calls on a handle to the TweenCore it shares with its copies and the manager. Setters
 * write straight into the core, which reads the settings as it advances, and return the handle so
 * calls can be chained. They skip an empty handle or a killed core. Kill, Complete and Restart go
 * through the core's own jump methods and also refuse a tween nested in a sequence, whose clock
 * belongs to that sequence.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
// NaN and infinity become 0 as well as negatives, so a bad delay means no delay and a bad time
// scale stops the tween's clock.
float NonNegative(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}
// Id() returns a reference, so an empty handle needs a string that outlives the call.
const std::string kNoId;
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    return SetEase(ease, 0, 0);
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (core_ && !core_->killed_) {
        core_->ease_ = ease;
        core_->easeAmplitude_ = amplitude;
        core_->easePeriod_ = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_ && !core_->killed_) {
        // Stores one form for each case: -5 becomes -1 (endless), 0 becomes 1, 3 stays 3.
        core_->loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
        core_->loopType_ = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_ && !core_->killed_) core_->delay_ = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_ && !core_->killed_) core_->relative_ = relative;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_ && !core_->killed_) core_->unscaled_ = unscaledTime;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (core_ && !core_->killed_) core_->timeScale_ = NonNegative(scale);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_ && !core_->killed_) core_->autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core_ && !core_->killed_) core_->id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (core_ && !core_->killed_) core_->SetTarget(target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_ && !core_->killed_) core_->onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_ && !core_->killed_) core_->onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_ && !core_->killed_) core_->onUpdate_ = std::move(callback);
    return *this;
}

// A tween inside a sequence is driven by the sequence only.
void Tween::Pause() {
    if (core_ && !core_->nested_) core_->playing_ = false;
}

void Tween::Play() {
    if (core_ && !core_->nested_) core_->playing_ = true;
}

void Tween::Kill(bool complete) {
    if (!core_ || core_->killed_ || core_->nested_) return;
    auto keep = core_;  // a callback may drop the last other handle
    if (complete) keep->CompleteNow();
    keep->MarkKilled();
}

void Tween::Complete() {
    if (!core_ || core_->killed_ || core_->nested_) return;
    // CompleteNow still reads the core after its callbacks return, so this copy keeps it alive if
    // a callback drops the last other handle.
    auto keep = core_;
    keep->CompleteNow();
}

void Tween::Restart() {
    if (!core_ || core_->killed_ || core_->nested_) return;
    core_->RestartNow();
}

bool Tween::IsActive() const {
    return core_ && !core_->killed_;
}
bool Tween::IsPlaying() const {
    return IsActive() && core_->playing_ && !core_->complete_;
}
bool Tween::IsComplete() const {
    return core_ && core_->complete_;
}

float Tween::Elapsed() const {
    if (!core_) return 0;
    // elapsed_ counts the delay too: with a delay of 0.5, an elapsed_ of 2.0 gives 1.5 and one of
    // 0.3 gives 0.
    double e = core_->elapsed_ - core_->delay_;
    return e > 0 ? static_cast<float>(e) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return static_cast<float>(core_->duration_);
    // Three loops of 2 seconds after a delay of 0.5 give 6.5 here and 6 as the result. An endless
    // tween of duration 0 has a finite full duration, so it gives 0.
    double full = core_->FullDuration();
    return full == TweenCore::kEndless ? INFINITY : static_cast<float>(full - core_->delay_);
}

float Tween::Delay() const {
    return core_ ? static_cast<float>(core_->delay_) : 0.0f;
}
int Tween::Loops() const {
    return core_ ? core_->EffectiveLoops() : 0;
}
int Tween::CompletedLoops() const {
    return core_ ? core_->completedLoops_ : 0;
}
const std::string& Tween::Id() const {
    return core_ ? core_->id_ : kNoId;
}
Object* Tween::Target() const {
    // The link outlives its object and holds null once that is destroyed, so this never returns a
    // dangling pointer.
    return core_ && core_->targetLink_ ? core_->targetLink_->object : nullptr;
}

}  // namespace engine
