#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "game/framework/TEventDispatcher.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The current achievement's title on the main screen, with a pulsing dot while a reward waits; checked
// every 5 s and when a reward is taken. A button on its object (or on the title's) calls AchiNameClick.
class TopMainInfo : public engine::Component {
public:
    engine::Ref<engine::Text> achiNameText;
    engine::Ref<engine::SceneObject> redot;
    float _timer = 3;

    void UpdateAchiState();
    // Ignored during the guide; the achievement dialog from "main_entry".
    void AchiNameClick();

    void Start() override;
    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    ListenerId rewardListener_ = 0;
};

}  // namespace game
