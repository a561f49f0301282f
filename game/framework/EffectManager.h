#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// The four screen effects of the game scene: coin shower, red-packet particles flying to the force-field
// point, flower and star. Every coin or red-packet effect first clears all four.
class EffectManager : public engine::Component {
public:
    static constexpr int EFFECT_COIN = 0;
    static constexpr int EFFECT_RED_PACKET = 1;
    static constexpr int EFFECT_FLOWER = 2;
    static constexpr int EFFECT_STAR = 3;

    static constexpr float kRedPacketDelay = 0.1f;
    static constexpr float kRedPacketFlyTime = 1.5f;
    static constexpr float kRedPacketEndScale = 0.1f;

    // The manager of the scene, set when its object is created.
    static EffectManager* instance() { return instance_.Get(); }

    std::vector<engine::Ref<engine::SceneObject>> effObject;  // set in the scene, by the constants above
    engine::Ref<engine::SceneObject> redPacketParticles;      // "Particles" of the red-packet object
    engine::Ref<engine::Transform> redPacketEffForceField;    // its "CoinEffForceField"

    // Starts the delayed coin routine on the manager.
    void PlayCoinEff(float delay = 0);
    // Clears the effects at once, then after `delay` seconds shows and restarts the coin shower with
    // its sound.
    engine::Routine PlayCoinEffDelay(float delay = 0);
    void PlayRedPacketEff();
    void ControlFlowerEffect(bool enable);
    void PlayStarEffect(bool enable);
    void ClearAllEff();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    engine::SceneObject* Effect(int index) const;

    static inline engine::Ref<EffectManager> instance_;
};

}  // namespace game
