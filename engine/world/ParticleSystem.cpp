/*
 * Runs a particle emitter: the playback calls set a few state flags, and Update passes frame time
 * to Step, which moves, removes and emits particles. Calls that may reach child systems go through
 * ForEach, which applies one function to this system alone or to the whole subtree. A system
 * counts as playing until emission has ended and its last particle is gone. Emission draws from a
 * private random state that Play must seed first.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ParticleSystem::Describe(FieldVisitor& v) {
    v("duration", duration);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("startDelay", startDelay);
    v("startLifetime", startLifetime);
    v("rateOverTime", rateOverTime);
    v("burstCount", burstCount);
    v("maxParticles", maxParticles);
    v("startColor", startColor);
    v("simulationSpeed", simulationSpeed);
    v("showChildren", showChildren);
    v("startSpeed", startSpeed);
    v("startSpeedRandomness", startSpeedRandomness);
    v("startSize", startSize);
    v("direction", direction);
    v("spread", spread);
    v("gravity", gravity);
    v("colorOverLifetime", colorOverLifetime);
    v("endColor", endColor);
    v("sprite", sprite);
    v("sortingOrder", sortingOrder);
    v("randomSeed", randomSeed);
}

void ParticleSystem::ShowChildren() {
    if (!showChildren || !Owner()) return;
    // Compared with each child's own state, so SetActive is called only on a change.
    bool out = IsEmittingOrAlive();
    for (int i = 0; i < Owner()->ChildCount(); ++i)
        if (SceneObject* child = Owner()->Child(i); child->ActiveSelf() != out) child->SetActive(out);
}

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
    if (!withChildren || !Owner()) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : Owner()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the clock, the cycle and the particles; nothing restarts.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        // A system still emitting is left alone. One that was stopped restarts its clock while its
        // old particles live on.
        if (p.playing_ && p.emitting_) return;
        p.playing_ = true;
        p.stopped_ = false;
        p.emitting_ = true;
        p.time_ = 0;
        p.emitted_ = 0;
        // No real cycle is -1, so cycle 0 counts as new and fires the first burst.
        p.cycle_ = -1;
        p.ShowChildren();
        // Seeded once only, so a replay continues the random sequence. Zero must be avoided as a
        // seed because the shifts and xors in NextRandom would return zero forever.
        if (p.random_ == 0) {
            uint32_t seed = static_cast<uint32_t>(p.randomSeed);
            if (seed == 0 && p.Owner())
                for (unsigned char c : p.Owner()->Name()) seed = (seed ^ c) * 16777619u;
            p.random_ = seed ? seed : 1;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        p.paused_ = false;
        p.stopped_ = true;
        if (clear) p.particles_.clear();
        // Live particles keep the system playing so that Update goes on ageing them.
        p.playing_ = !p.particles_.empty();
        if (!p.playing_) p.time_ = 0;
        p.ShowChildren();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.particles_.clear();
        if (!p.emitting_) p.playing_ = false;
        p.ShowChildren();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEach(withChildren, [seconds](ParticleSystem& p) {
        if (!p.playing_) p.Play(false);
        p.paused_ = false;
        p.Step(seconds);
        // Left paused, so that Update does not advance the simulated state further.
        p.paused_ = true;
    });
}

bool ParticleSystem::IsEmitting() const {
    return playing_ && emitting_ && !paused_;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetime) return startColor;
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    emitting_ = playing_ = paused_ = stopped_ = false;
    particles_.clear();
    time_ = 0;
}

void ParticleSystem::Update(float dt) {
    if (playing_ && !paused_) Step(dt);
    ShowChildren();
}

float ParticleSystem::NextRandom() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    // A negative limit counts as zero. If the limit was lowered below the live count, room is
    // negative and the loop does not run.
    int room = std::max(0, maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        // The random term runs from -1 to 1, so direction 90 with spread 25 gives angles from 65
        // to 115 degrees.
        float angle = (direction + spread * (2 * NextRandom() - 1)) * std::numbers::pi_v<float> / 180.0f;
        float speed = startSpeed * (1 - std::clamp(startSpeedRandomness, 0.0f, 1.0f) * NextRandom());
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        // The floor keeps a new particle's lifetime above zero, whatever the template says.
        p.lifetime = std::max(0.001f, startLifetime);
        particles_.push_back(p);
    }
}

// Existing particles age and move first, then the cycle's burst and the rate add new ones.
void ParticleSystem::Step(float dt) {
    float step = std::max(0.0f, dt * simulationSpeed);
    time_ += step;
    for (Particle& p : particles_) {
        p.age += step;
        p.velocity.y -= gravity * step;
        p.position = p.position + p.velocity * step;
    }
    // Dead particles go before emission, which frees their room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    float active = time_ - startDelay;
    if (emitting_ && active >= 0) {
        // With duration 5, an active time of 12 is cycle 2. A long step that skips cycles still
        // gives one burst, and a duration of zero stays in cycle 0 with a single burst.
        int cycle = duration > 0 ? static_cast<int>(active / duration) : 0;
        if (!loop && duration > 0 && active >= duration) {
            emitting_ = false;
        } else if (cycle != cycle_) {
            cycle_ = cycle;
            Emit(burstCount);
        }
        if (emitting_) {
            // The fraction carries over between steps: at rate 10 and steps of 0.016, each adds
            // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12. Particles refused for
            // lack of room are not owed later.
            emitted_ += rateOverTime * step;
            int whole = static_cast<int>(emitted_);
            emitted_ -= static_cast<float>(whole);
            Emit(whole);
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace engine
