#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// The left top bar of the main screen: the investment entry with its collect dot (checked every 3 s) and
// the red-cash challenge entry, each shown by its A/B switch. Each entry's own button calls its tap.
class TopBarLeft : public engine::Component {
public:
    engine::Ref<engine::SceneObject> investment;
    engine::Ref<engine::SceneObject> investRed;
    engine::Ref<engine::SceneObject> redCashBtn;
    float _timer = 2;

    void InvestmentClick();
    void RedCashButtonClick();

    void Start() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
