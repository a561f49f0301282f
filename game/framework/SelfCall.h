#pragma once

#include <functional>

#include "engine/scene/Ref.h"

namespace game {

// A callback that calls `method` on the object while it lives and does nothing once it is destroyed.
template <class T>
std::function<void()> SelfCall(T* object, void (T::*method)()) {
    return [self = engine::Ref<T>(object), method] {
        if (self) (self.Get()->*method)();
    };
}

}  // namespace game
