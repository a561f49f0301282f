/*
 * Turns scene objects into screen points and finds objects by their path in the loaded scenes.
 */
#include "engine/input/ScreenPoint.h"

#include "engine/input/EventSystem.h"
#include "engine/input/PointerCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::optional<Vector2> ScreenCentre(SceneObject* o) {
    if (!o) return std::nullopt;
    if (RectTransform* rt = o->GetRectTransform()) {
        if (Canvas* canvas = FindCanvas(o)) {
            Canvas::ForceUpdateCanvases();
            return RectTransformUtility::ScreenRect(rt, canvas->EventCamera()).Center();
        }
    }
    // Reached by world objects, and also by an object that has a RectTransform but no canvas.
    EventSystem* es = EventSystem::Current();
    auto* cam = es ? dynamic_cast<const IPointerCamera*>(es->WorldCameraComponent()) : nullptr;
    if (!cam) return std::nullopt;
    for (auto& c : o->Components()) {
        if (auto* target = dynamic_cast<IWorldPointerTarget*>(c.get())) {
            Vector2 centre = target->WorldBounds().Center();
            // The bounds are flat, so the depth comes from the object's own transform.
            return cam->WorldToScreenPoint({centre.x, centre.y, o->GetTransform()->Position().z}).XY();
        }
    }
    return cam->WorldToScreenPoint(o->GetTransform()->Position()).XY();
}

SceneObject* FindByPath(std::string_view path) {
    size_t slash = path.find('/');
    // "A/B/C" gives the root name "A" and leaves "B/C" for FindChild; without a slash the whole
    // path is the root name.
    std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (SceneObject* root : scene->Roots()) {
            if (root->Name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // A miss does not end the search: another root of the same name, here or in a later
            // scene, may have the child.
            if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
