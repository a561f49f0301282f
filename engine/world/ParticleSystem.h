#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

// A stand-in particle system: keeps the timing of an emitter (duration, loop, start delay, rate,
// lifetime) and a particle count, and draws nothing itself. With `showChildren` its child objects are the
// particles' pictures (their motion is the template's): active only while particles are out. Play, Stop
// and Clear act on child systems too unless told otherwise. Runs on the scaled frame time.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;  // starts whenever the object becomes active
    float startDelay = 0;
    float startLifetime = 5.0f;  // seconds a particle lives
    float rateOverTime = 10.0f;  // particles a second
    int burstCount = 0;          // particles at the start of each cycle
    int maxParticles = 1000;
    Color startColor = Color::White();
    float simulationSpeed = 1.0f;
    bool showChildren = false;

    void Play(bool withChildren = true);
    // Stops emitting; particles already out live on unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Simulate(float seconds, bool withChildren = true);

    // Played and neither paused nor stopped (a finished one-shot stays playing while particles live).
    bool IsPlaying() const { return playing_ && !paused_ && !stopped_; }
    bool IsEmitting() const;
    bool IsPaused() const { return paused_; }
    // Not playing and no particle left.
    bool IsStopped() const { return !playing_ && !paused_ && particleCount_ == 0; }
    bool IsEmittingOrAlive() const { return IsEmitting() || particleCount_ > 0; }
    int ParticleCount() const { return particleCount_; }
    int MaxParticles() const { return maxParticles; }
    float Time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void Describe(FieldVisitor& v) override;

private:
    template <class Fn>
    void ForEach(bool withChildren, Fn fn);
    void Step(float dt);
    void ShowChildren();

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool stopped_ = false;  // Stop called; live particles may still be dying
    float time_ = 0;        // seconds since Play, start delay included
    float emitted_ = 0;     // particles emitted this cycle, fractional
    int particleCount_ = 0;
    float sinceLastEmit_ = 0;
    int cycle_ = -1;
};

}  // namespace engine
