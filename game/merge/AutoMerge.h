#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The auto-merge button of the main screen: shows the buff's time left, opens the auto-merge dialog,
// and while the buff runs merges one equal pair of the board every 0.75 s.
class AutoMerge : public engine::Component {
public:
    static constexpr float CheckInterval = 0.75f;

    // Set in the template.
    engine::Ref<engine::SceneObject> countDown;  // visible only while the buff runs
    engine::Ref<engine::Text> countDownText;

    // Announces a change of the running state on "Event:AutoMergeBuffChange".
    void SetBuffState(bool state);
    // The button's tap.
    void AutoMergeClick();
    bool BuffState() const { return _buffState; }

    void Awake() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

private:
    float _timer = 0;
    bool _buffState = false;
};

}  // namespace game
