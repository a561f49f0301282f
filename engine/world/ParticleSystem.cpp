#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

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
}

void ParticleSystem::ShowChildren() {
    if (!showChildren || !Owner()) return;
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
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.playing_ && p.emitting_) return;
        p.playing_ = true;
        p.stopped_ = false;
        p.emitting_ = true;
        p.time_ = 0;
        p.emitted_ = 0;
        p.sinceLastEmit_ = 0;
        p.cycle_ = -1;
        p.ShowChildren();
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        p.paused_ = false;
        p.stopped_ = true;
        if (clear) p.particleCount_ = 0;
        p.playing_ = p.particleCount_ > 0;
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
        p.particleCount_ = 0;
        if (!p.emitting_) p.playing_ = false;
        p.ShowChildren();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEach(withChildren, [seconds](ParticleSystem& p) {
        if (!p.playing_) p.Play(false);
        p.paused_ = false;
        p.Step(seconds);
        p.paused_ = true;
    });
}

bool ParticleSystem::IsEmitting() const {
    return playing_ && emitting_ && !paused_;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    emitting_ = playing_ = paused_ = stopped_ = false;
    particleCount_ = 0;
    time_ = 0;
}

void ParticleSystem::Update(float dt) {
    if (playing_ && !paused_) Step(dt);
    ShowChildren();
}

// Particles count up with emission and die after their lifetime; the count is an approximation of a
// steady emitter: rate × min(lifetime, time emitting), capped at maxParticles.
void ParticleSystem::Step(float dt) {
    float step = std::max(0.0f, dt * simulationSpeed);
    time_ += step;
    float active = time_ - startDelay;
    float lifetime = std::max(0.001f, startLifetime);
    if (emitting_ && active >= 0) {
        int cycle = duration > 0 ? static_cast<int>(active / duration) : 0;
        if (!loop && duration > 0 && active >= duration) {
            emitting_ = false;
        } else if (cycle != cycle_) {
            cycle_ = cycle;
            particleCount_ += burstCount;
        }
        if (emitting_) {
            emitted_ += rateOverTime * step;
            int whole = static_cast<int>(emitted_);
            emitted_ -= static_cast<float>(whole);
            particleCount_ += whole;
            sinceLastEmit_ = 0;
        }
    }
    if (emitting_) {
        int steady = static_cast<int>(std::ceil(rateOverTime * lifetime)) + burstCount;
        particleCount_ = std::min(particleCount_, std::max(steady, 0));
    } else {
        sinceLastEmit_ += step;
        if (sinceLastEmit_ >= lifetime) particleCount_ = 0;
    }
    particleCount_ = std::clamp(particleCount_, 0, std::max(0, maxParticles));
    if (!emitting_ && particleCount_ == 0) {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace engine
