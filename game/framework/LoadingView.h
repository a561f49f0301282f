#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

// The full-screen loading mask; shown and hidden by UIManager::ShowLoading. Its look is the template's.
class LoadingView : public engine::Component {
public:
    engine::Ref<engine::Image> loading;

    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
