#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

// A coin particle burst that a control or an animation event of the scene starts.
class CoinAnimateContrl : public engine::Component {
public:
    static CoinAnimateContrl* Instance() { return _instance.Get(); }

    engine::Ref<engine::SceneObject> coinParticle;  // set in the scene
    engine::Ref<engine::ParticleSystem> coinParticleSystem;
    std::vector<engine::Vector3> coinParticles;  // a buffer as large as the system's maximum
    engine::Ref<engine::SceneObject> coinParticleForceField;

    void Play();

    void Awake() override;
    void Start() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    static inline engine::Ref<CoinAnimateContrl> _instance;
};

}  // namespace game
