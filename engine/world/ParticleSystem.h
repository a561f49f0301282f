#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Sprite;

// A stand-in particle system: an emitter with the timing of its template (duration, loop, start delay,
// rate over time, a burst at the start of each cycle, lifetime) that moves its particles in its own
// local space (speed, a spread around a direction, gravity) and colours them over their life. Drawn as
// small sprites (`sprite`, else a square in the particle's colour): through the cameras among the
// sprites by `sortingOrder`, or, below a canvas, in the canvas's order. Play, Stop and Clear act on
// child systems too unless told otherwise. With `showChildren` its child objects
// are pictures of their own (their motion is the template's), active only while particles are out. Runs on
// the scaled frame time; its random numbers are its own (seeded by `randomSeed`, else by the object's name),
// so the game's stay as they were.
class ParticleSystem : public Component, public CanvasDrawable {
public:
    struct Particle {
        Vector3 position;  // local to the system
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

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
    float startSpeed = 5.0f;         // local units a second
    float startSpeedRandomness = 0;  // 0..1: a particle's speed is startSpeed × (1 − this × a random 0..1)
    float startSize = 1.0f;          // local units
    float direction = 90;            // degrees in the local x-y plane, 90 is up
    float spread = 25;               // degrees to either side of the direction
    float gravity = 0;               // local units a second², pulling down
    bool colorOverLifetime = false;
    Color endColor = {1, 1, 1, 0};  // a particle's colour at the end of its life, when colorOverLifetime
    std::shared_ptr<Sprite> sprite;
    int sortingOrder = 0;
    int randomSeed = 0;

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
    bool IsStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool IsEmittingOrAlive() const { return IsEmitting() || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    int MaxParticles() const { return maxParticles; }
    float Time() const { return time_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    // A particle's colour at its age.
    Color ColorOf(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void Describe(FieldVisitor& v) override;

private:
    template <class Fn>
    void ForEach(bool withChildren, Fn fn);
    void Step(float dt);
    void ShowChildren();
    void Emit(int count);
    float NextRandom();  // 0..1

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool stopped_ = false;  // Stop called; live particles may still be dying
    float time_ = 0;        // seconds since Play, start delay included
    float emitted_ = 0;     // fractional particles owed by the rate
    int cycle_ = -1;
    std::vector<Particle> particles_;
    uint32_t random_ = 0;
};

}  // namespace engine
