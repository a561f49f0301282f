/*
 * Switches the scene's effect objects on and off and plays the coin sound with two of them. Awake
 * publishes the manager and finds the parts of the red packet, which PlayRedPacketEff needs later.
 * Coin and red-packet effects clear everything, wait, then show their object; flower and star are
 * switched directly. Since objects may be destroyed during a wait, the delayed code holds refs and
 * tests them.
 */
#include "game/framework/EffectManager.h"

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleSystem.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/SoundManager.h"

namespace game {

namespace {
void PlaySound(const char* key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}
}  // namespace

void EffectManager::Describe(engine::FieldVisitor& v) {
    v("effObject", effObject);
}

void EffectManager::Awake() {
    // The manager that wakes last becomes the one instance() returns.
    instance_ = this;
    if (engine::SceneObject* redPacket = Effect(EFFECT_RED_PACKET)) {
        redPacketParticles = redPacket->FindChild("Particles");
        engine::SceneObject* field = redPacket->FindChild("CoinEffForceField");
        redPacketEffForceField = field ? field->GetTransform() : nullptr;
    }
}

// An index past the list gives none, just like an empty slot, so callers need a single test.
engine::SceneObject* EffectManager::Effect(int index) const {
    if (index < 0 || index >= static_cast<int>(effObject.size())) return nullptr;
    return effObject[index].Get();
}

void EffectManager::ClearAllEff() {
    for (const auto& ref : effObject) {
        engine::SceneObject* effect = ref.Get();
        if (!effect) continue;
        if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Stop();
        effect->SetActive(false);
    }
}

void EffectManager::PlayCoinEff(float delay) {
    StartRoutine(PlayCoinEffDelay(delay));
}

engine::Routine EffectManager::PlayCoinEffDelay(float delay) {
    // Callers may run this on a host of their own, which can outlive the manager.
    engine::Ref<EffectManager> self(this);
    ClearAllEff();
    co_await engine::Wait(delay);
    // From here the manager may be gone, so members are reached through `self` only.
    if (!self) co_return;
    engine::SceneObject* coin = self->Effect(EFFECT_COIN);
    if (!coin) co_return;
    coin->SetActive(true);
    if (auto* particles = coin->GetComponentInChildren<engine::ParticleSystem>(true)) {
        // Stopping before Play makes the shower start over instead of carrying on.
        particles->Stop(true, true);
        particles->Play();
    }
    PlaySound("coineff");
}

void EffectManager::PlayRedPacketEff() {
    ClearAllEff();
    // Refs are copied out so that the delayed action needs no manager; it runs on the persistent
    // host and may come after the scene is left.
    engine::Ref<engine::SceneObject> redPacket = Effect(EFFECT_RED_PACKET);
    engine::Ref<engine::SceneObject> particles = redPacketParticles;
    engine::Ref<engine::Transform> field = redPacketEffForceField;
    DelayUtils::StartDelaySafely(
        [redPacket, particles, field] {
            if (!redPacket || !particles || !field) return;
            engine::Transform* p = particles->GetTransform();
            // An earlier flight leaves the particles at the field's position with scale 0.1, so
            // both are reset before the object is shown.
            p->SetLocalPosition({0, 0, 0});
            p->SetLocalScale(1.0f);
            redPacket->SetActive(true);
            engine::Sequence seq = engine::Tweens::NewSequence();
            // Move and shrink run together for 1.5 s. The target is read once, here, so moving the
            // field later does not bend the flight.
            seq.Append(engine::Tweens::LocalMove(p, field->LocalPosition(), kRedPacketFlyTime))
                .Join(engine::Tweens::Scale(p, kRedPacketEndScale, kRedPacketFlyTime))
                .SetEase(engine::Ease::InOutCubic)
                .OnComplete([redPacket] {
                    // Tested again because the object can be destroyed during the flight.
                    if (redPacket) redPacket->SetActive(false);
                });
            PlaySound("coineff");
        },
        kRedPacketDelay);
}

void EffectManager::ControlFlowerEffect(bool enable) {
    if (engine::SceneObject* flower = Effect(EFFECT_FLOWER)) flower->SetActive(enable);
}

void EffectManager::PlayStarEffect(bool enable) {
    if (engine::SceneObject* star = Effect(EFFECT_STAR)) star->SetActive(enable);
}

}  // namespace game
