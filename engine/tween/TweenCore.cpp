/*
 * Turns elapsed time into eased progress and hands it to the subclass's Apply. Advance deals with
 * a step inside one loop itself and leaves starts, delays and loop ends to Goto; both apply values
 * through ApplyLeg. A callback may restart, complete or kill its own tween, so each jump takes a
 * new serial_ and gives up once that number has changed or the tween is killed.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TweenCore::SetTarget(Object* target) {
    targetLink_ = target ? target->Link() : nullptr;
    ownerLink_.reset();
    // Linking the owner too lets calls that are given the scene object find tweens on its
    // components.
    if (auto* component = dynamic_cast<Component*>(target); component && component->Owner())
        ownerLink_ = component->Owner()->Link();
}

double TweenCore::FullDuration() const {
    // Duration 0 is tested before the loop count, so even an endless tween has a finite end here;
    // CompleteNow relies on that.
    if (duration_ <= 0) return delay_;
    int loops = EffectiveLoops();
    if (loops < 0) return kEndless;
    return delay_ + duration_ * loops;
}

void TweenCore::Advance(double dt) {
    if (killed_ || nested_ || !playing_ || complete_) return;
    const double step = dt * timeScale_;
    const double next = legTime_ + step;
    // A step that lands within kTimeEpsilon of the loop's end goes to Goto, which counts the loop
    // as finished.
    if (started_ && elapsed_ >= delay_ && next + kTimeEpsilon < duration_) {
        // Within the current loop (most frames): no loop ends, no callbacks but OnUpdate.
        const unsigned serial = ++serial_;
        elapsed_ += step;
        legTime_ = next;
        ApplyLeg(completedLoops_, next / duration_, false);
        if (onUpdate_ && !killed_ && serial == serial_) onUpdate_();
        return;
    }
    Goto(elapsed_ + step, false);
}

void TweenCore::Goto(double time, bool silent) {
    if (killed_) return;
    const unsigned serial = ++serial_;
    auto interrupted = [&] { return killed_ || serial != serial_; };

    const int loops = EffectiveLoops();
    const bool endless = loops < 0;
    const double full = FullDuration();
    // Written as a negation so that NaN also becomes 0.
    if (!(time > 0)) time = 0;
    if (time > full) time = full;
    elapsed_ = time;

    if (time < delay_) {
        legTime_ = 0;
        completedLoops_ = 0;
        complete_ = false;
        if (started_) Rewind();
        return;
    }
    // Start values are read once, after the delay, so changes made to the target while the tween
    // waits are picked up.
    if (!started_) {
        if (TargetDead()) return;
        started_ = true;
        Startup();
        if (interrupted()) return;
    }

    const double local = time - delay_;
    int totalLegs = endless ? INT_MAX : loops;
    int legsDone = totalLegs;
    if (duration_ <= 0) {
        // Without this an instant endless tween would run INT_MAX loop ends in one pass.
        if (endless) totalLegs = legsDone = 1;
    } else {
        // With a duration of 0.5 and a local time of 1.2, n is 2: two loops have ended and the
        // third is 0.2 in.
        double n = std::floor((local + kTimeEpsilon) / duration_);
        if (n < totalLegs) legsDone = static_cast<int>(n);
    }

    // A jump back or a silent one sets the count at once, so the loop below replays no end values
    // or OnStepComplete calls.
    if (legsDone < completedLoops_ || silent) {
        completedLoops_ = legsDone;
        if (legsDone < totalLegs) complete_ = false;
    }
    bool endApplied = false;
    while (completedLoops_ < legsDone) {
        // Counted before the callback runs, so CompletedLoops() already includes this loop there.
        int leg = completedLoops_++;
        ApplyLeg(leg, 1.0, false);
        endApplied = true;
        if (interrupted()) return;
        if (onStepComplete_) {
            onStepComplete_();
            if (interrupted()) return;
        }
    }

    if (legsDone >= totalLegs) {
        legTime_ = duration_;
        if (!endApplied) ApplyLeg(totalLegs - 1, 1.0, silent);
        if (interrupted()) return;
        if (!silent && onUpdate_) {
            onUpdate_();
            if (interrupted()) return;
        }
        // A tween that was already complete does not run OnComplete again.
        if (complete_) return;
        complete_ = true;
        if (silent) return;
        if (onComplete_) {
            onComplete_();
            if (interrupted()) return;
        }
        if (autoKill_ && !nested_) MarkKilled();
        return;
    }

    // The epsilon can count a loop as ended just before its time, which would leave a tiny
    // negative remainder without the clamp.
    legTime_ = std::clamp(local - legsDone * duration_, 0.0, duration_);
    ApplyLeg(legsDone, legTime_ / duration_, silent);
    if (interrupted()) return;
    if (!silent && onUpdate_) onUpdate_();
}

void TweenCore::CompleteNow() {
    if (killed_ || complete_) return;
    if (EffectiveLoops() >= 0 || duration_ <= 0) {
        Goto(FullDuration(), false);
        return;
    }
    // Endless: the end of the first loop.
    const unsigned serial = ++serial_;
    auto interrupted = [&] { return killed_ || serial != serial_; };
    if (!started_) {
        if (TargetDead()) return;
        started_ = true;
        Startup();
        if (interrupted()) return;
    }
    elapsed_ = delay_ + duration_;
    legTime_ = duration_;
    completedLoops_ = 1;
    ApplyLeg(0, 1.0, false);
    if (interrupted()) return;
    if (onUpdate_) {
        onUpdate_();
        if (interrupted()) return;
    }
    complete_ = true;
    if (onComplete_) {
        onComplete_();
        if (interrupted()) return;
    }
    if (autoKill_ && !nested_) MarkKilled();
}

void TweenCore::RestartNow() {
    if (killed_) return;
    // Makes a Goto or CompleteNow that is waiting on a callback stop, so it cannot overwrite the
    // restarted state.
    ++serial_;
    if (started_) Rewind();
    elapsed_ = 0;
    legTime_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = true;
}

void TweenCore::Rewind() {
    ApplyLeg(0, 0.0, true);
}

void TweenCore::ApplyLeg(int leg, double fraction, bool silent) {
    if (TargetDead()) return;
    // Legs count from 0, so odd ones run back: a quarter into leg 1 the progress is 0.75.
    bool backward = loopType_ == LoopType::Yoyo && (leg % 2 == 1);
    double f = backward ? 1.0 - fraction : fraction;
    // Linear (every sequence's default) keeps double precision, so sequence times stay exact.
    double eased =
        ease_ == Ease::Linear ? f : EaseValue(ease_, static_cast<float>(f), easeAmplitude_, easePeriod_);
    Apply(eased, leg, silent);
}

void TweenCore::Release() {
    onComplete_ = nullptr;
    onStepComplete_ = nullptr;
    onUpdate_ = nullptr;
}

}  // namespace engine
