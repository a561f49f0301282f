#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A dialog's parameter map: text keys to values of any type.
using ParamMap = std::map<std::string, std::any>;

// The map a parameter object holds, or nullptr when it holds something else (or nothing).
inline const ParamMap* AsParamMap(const std::any& param) {
    return std::any_cast<ParamMap>(&param);
}

// The value under `key` when it is a T; none when the key is missing or holds another type.
template <class T>
std::optional<T> ParamGet(const ParamMap& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    return std::nullopt;
}

// The same on a parameter object that may not be a map.
template <class T>
std::optional<T> ParamGet(const std::any& param, const std::string& key) {
    const ParamMap* map = AsParamMap(param);
    return map ? ParamGet<T>(*map, key) : std::nullopt;
}

// A scene object under `key`, given as a SceneObject*, Ref<SceneObject>, Transform* or a component
// (raw or Ref); nullptr when the key is missing, holds anything else, or the object is gone.
inline engine::SceneObject* ParamSceneObject(const ParamMap& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    const std::any& v = it->second;
    if (auto* p = std::any_cast<engine::SceneObject*>(&v)) return *p;
    if (auto* p = std::any_cast<engine::Ref<engine::SceneObject>>(&v)) return p->Get();
    if (auto* p = std::any_cast<engine::Transform*>(&v)) return *p ? (*p)->Owner() : nullptr;
    if (auto* p = std::any_cast<engine::Ref<engine::Transform>>(&v)) return *p ? (*p)->Owner() : nullptr;
    if (auto* p = std::any_cast<engine::Component*>(&v)) return *p ? (*p)->Owner() : nullptr;
    if (auto* p = std::any_cast<engine::Ref<engine::Component>>(&v)) return *p ? (*p)->Owner() : nullptr;
    return nullptr;
}

}  // namespace game
