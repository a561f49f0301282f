#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// The persistent host on which named timers, the asynchronous atlas load and long-lived features run
// their routines. Created on first use, kept across scene loads, created again after it was destroyed.
class GameFrameworkContext : public engine::Component {
public:
    static GameFrameworkContext* GetFrameworkContext();

    static inline engine::Ref<engine::SceneObject> goFrameworkContext;
};

}  // namespace game
