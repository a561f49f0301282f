/*
 * Defines the destructor where SceneObject is complete, so the owned roots can be deleted, and
 * lists the roots as non-owning pointers.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
