#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The double-income button of the main screen (with a Button on its object): shows the buff's time
// left, opens the double-income dialog, announces each change of the buff's running state, and takes
// taps only while a floor is in business.
class DoubleIncome : public engine::Component {
public:
    static constexpr float CheckInterval = 0.5f;

    // Set in the template.
    engine::Ref<engine::SceneObject> countDown;  // visible only while the buff runs
    engine::Ref<engine::Text> countDownText;

    engine::Ref<engine::Button> button;  // the button on the same object

    // Announces a change of the running state on "Event:DoubleIncomeBuffChange".
    void SetBuffState(bool state);
    // The button's tap.
    void DoubleIncomeClick();
    bool BuffState() const { return _buffState; }

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

private:
    float _timer = 0;
    bool _buffState = false;
};

}  // namespace game
