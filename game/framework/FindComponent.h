#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/framework/GameUtils.h"

namespace game {

// The T of the object `name` (a child path, else a descendant's name; see GameUtils::DeepFindChild)
// below `parent`; none when either is missing.
template <class T>
T* FindComponent(const engine::SceneObject* parent, std::string_view name) {
    engine::SceneObject* o = parent ? GameUtils::DeepFindChild(parent, name) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace game
