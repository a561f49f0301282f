/*
 * Plays a coin particle burst on request. Awake registers the shared instance, and Start finds the
 * particle system that Play needs, so an earlier Play does nothing.
 */
#include "game/tower/CoinAnimateContrl.h"

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/ParticleSystem.h"
#include "game/framework/GameUtils.h"

namespace game {

void CoinAnimateContrl::Describe(engine::FieldVisitor& v) {
    v("coinParticle", coinParticle);
}

void CoinAnimateContrl::Awake() {
    // The first live component keeps the slot; later ones do not replace it.
    if (!_instance) _instance = this;
}

void CoinAnimateContrl::Start() {
    if (coinParticle) coinParticleSystem = coinParticle->GetComponent<engine::ParticleSystem>();
    if (coinParticleSystem) {
        // Keeps the system quiet until Play is called.
        coinParticleSystem->Stop();
        coinParticles.resize(static_cast<size_t>(coinParticleSystem->MaxParticles()));
    }
    coinParticleForceField = GameUtils::DeepFindChild(Owner(), "CoinParticleForceField");
}

void CoinAnimateContrl::Play() {
    if (coinParticleSystem) coinParticleSystem->Play();
}

}  // namespace game
