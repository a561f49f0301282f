#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// The state of one tween, shared by its handles and the manager. Internal to the tween module: game
// code uses Tween, Sequence and the factories.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    static constexpr double kEndless = std::numeric_limits<double>::infinity();
    // Time summed from float frame deltas may fall short of an end by rounding.
    static constexpr double kTimeEpsilon = 1e-6;

    // Settings
    Ease ease_ = kDefaultEase;
    float easeAmplitude_ = 0;
    float easePeriod_ = 0;
    int loops_ = 1;  // -1: endless
    LoopType loopType_ = LoopType::Restart;
    double delay_ = 0;
    double duration_ = 0;  // one loop
    bool relative_ = false;
    bool unscaled_ = false;
    float timeScale_ = 1;
    bool autoKill_ = true;
    std::string id_;
    std::shared_ptr<ObjectLink> targetLink_;
    std::shared_ptr<ObjectLink> ownerLink_;  // the target's scene object when the target is a component
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
    std::function<void()> onUpdate_;

    // State
    double elapsed_ = 0;  // delay included
    double legTime_ = 0;  // into the current loop, once past the delay
    int completedLoops_ = 0;
    bool started_ = false;  // start values taken
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;  // owned by a sequence
    unsigned serial_ = 0;  // moves on at every jump, so a callback that restarts or completes wins

    void SetTarget(Object* target);
    bool TargetDead() const { return targetLink_ && !targetLink_->object; }

    // Advances a top-level tween by `dt` seconds of its clock.
    void Advance(double dt);
    // Goes to `time` (delay included), applying the value; `silent` skips callbacks (rewinds).
    void Goto(double time, bool silent);
    // Jumps to the end and runs OnComplete (and auto-kills).
    void CompleteNow();
    // Back to the start and playing again.
    void RestartNow();

    int EffectiveLoops() const { return loops_ < 0 ? -1 : (loops_ == 0 ? 1 : loops_); }
    // Delay plus every loop; kEndless when endless.
    double FullDuration() const;

    virtual void MarkKilled() { killed_ = true; }
    // True when a target it changes has been destroyed.
    virtual bool TargetLost() const { return TargetDead(); }
    // True when it changes `link`'s object or a component of it.
    virtual bool Involves(const ObjectLink* link) const {
        return (targetLink_ && targetLink_.get() == link) || (ownerLink_ && ownerLink_.get() == link);
    }
    // Drops every function it holds (breaks cycles through captured handles once it is gone).
    virtual void Release();

protected:
    virtual void Startup() {}
    // Applies eased progress `eased` of loop `leg`.
    virtual void Apply(double eased, int leg, bool silent) = 0;
    // Puts the start value back (before the first loop).
    virtual void Rewind();

    void ApplyLeg(int leg, double fraction, bool silent);
};

}  // namespace engine
