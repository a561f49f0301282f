#pragma once

#include "engine/scene/Ref.h"

namespace game {

// Adds a click listener to `button` (a pointer or handle; nothing when empty) that calls `handler` on
// `target` for as long as the target lives.
template <class B, class T>
void BindClick(const B& button, T* target, void (T::*handler)()) {
    if (!button) return;
    engine::Ref<T> self(target);
    button->onClick.AddListener([self, handler] {
        if (T* t = self.Get()) (t->*handler)();
    });
}

}  // namespace game
