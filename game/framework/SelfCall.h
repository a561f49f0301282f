#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// A callback that calls `method` on the object while it lives and does nothing once it is destroyed.
template <class T>
std::function<void()> SelfCall(T* object, void (T::*method)()) {
    return [self = engine::Ref<T>(object), method] {
        if (self) (self.Get()->*method)();
    };
}

// A button's click bound to such a callback; no button, nothing.
template <class T>
void BindClick(const engine::Ref<engine::Button>& button, T* object, void (T::*method)()) {
    if (button) button->onClick.AddListener(SelfCall(object, method));
}

}  // namespace game
