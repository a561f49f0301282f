#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

namespace game {

// Every button's click is bound here. `button` is a pointer or handle; an empty one binds nothing and
// gives 0, else the listener's id (for onClick.RemoveListener).

// Calls `handler` on `target` (a member function, or a callable taking the target) for as long as the
// target lives.
template <class B, class T, std::invocable<T&> F>
int BindClick(const B& button, T* target, F handler) {
    if (!button) return 0;
    engine::Ref<T> self(target);
    return button->onClick.AddListener([self, handler]() mutable {
        if (T* t = self.Get()) std::invoke(handler, *t);
    });
}

// Calls `handler`, an action that needs no object.
template <class B, std::invocable F>
int BindClick(const B& button, F handler) {
    if (!button) return 0;
    return button->onClick.AddListener(std::move(handler));
}

}  // namespace game
