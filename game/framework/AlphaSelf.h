#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

// Blinks its image: after `delay` seconds fades its alpha to 0 and back without end.
class AlphaSelf : public engine::Component {
public:
    float delay = 0;
    float duration = 0;
    engine::Ref<engine::Image> image;  // found on its own object

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
