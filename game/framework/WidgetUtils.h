#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

// Null-safe widget changes: an empty pointer or handle changes nothing. A component stands for its
// object.
inline void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(engine::Component* widget, bool shown) {
    if (widget) widget->Owner()->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
    SetShown(widget.Get(), shown);
}

inline void SetText(engine::Text* text, std::string_view value) {
    if (text) text->SetText(value);
}
inline void SetText(const engine::Ref<engine::Text>& text, std::string_view value) {
    SetText(text.Get(), value);
}

}  // namespace game
