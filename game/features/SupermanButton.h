#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The main screen's speed-up entry: shows the speed-up buff's time left on its badge while the buff
// runs, and opens the superman dialog.
class SupermanButton : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    // Set in the template.
    engine::Ref<engine::SceneObject> countDown;
    engine::Ref<engine::Text> countDownText;

    engine::Ref<engine::Button> button;
    float _timer = 0;
    bool _buffState = false;

    void OnSupermanBtnClick();

    void Awake() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
