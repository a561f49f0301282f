#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// A cash icon hopping over eight places, x = -71 to 76 at y = -12, one step every `time` seconds, and
// round again. Placed in templates.
class CashFlash : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Image> imageIcon;
    float time = 0.1f;  // seconds a step

    float timer = 0;
    int index = 0;  // 1..8 once running

    // The next place: index 1..8, round again after 8.
    void Step();

    void Start() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
