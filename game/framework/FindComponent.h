#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/GameUtils.h"
#include "game/framework/TypeNames.h"

namespace game {

// The T of the object `name` (a child path, else a descendant's name; see GameUtils::DeepFindChild)
// below `parent`; none when either is missing.
template <class T>
T* FindComponent(const engine::SceneObject* parent, std::string_view name) {
    engine::SceneObject* o = parent ? GameUtils::DeepFindChild(parent, name) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

// The widget at exactly `path` below `root`: the object itself for T = SceneObject, else its T. A
// missing object or component is an error in the log, naming the root, the path and the type, and
// gives none.
template <class T>
engine::Ref<T> FindWidget(const engine::SceneObject* root, std::string_view path) {
    engine::SceneObject* o = root ? root->FindChild(path) : nullptr;
    T* found = nullptr;
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        found = o;
    else
        found = o ? o->GetComponent<T>() : nullptr;
    if (!found)
        engine::Log::Error((root ? root->Name() : std::string("(none)")) + ": no " +
                           SimpleTypeName(typeid(T)) + " at '" + std::string(path) + "'");
    return engine::Ref<T>(found);
}

// The T on an object the template set; none when either is missing.
template <class T>
T* ComponentOn(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace game
