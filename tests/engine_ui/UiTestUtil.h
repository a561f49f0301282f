#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "tests/support/Harness.h"

namespace uitest {

// A screen-space overlay canvas over the harness's 1080×1920 screen (one UI unit = one pixel).
inline engine::SceneObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::SceneObject* o = engine::SceneObject::CreateUI(name);
    o->AddComponent<engine::CanvasScaler>();
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->UpdateRootTransform();
    return o;
}

// A rectangle with a centre anchor and pivot, placed at `centre` relative to the parent's centre.
inline engine::SceneObject* MakeRect(const std::string& name, engine::SceneObject* parent,
                                     engine::Vector2 centre, engine::Vector2 size) {
    engine::SceneObject* o = engine::SceneObject::CreateUI(name, parent);
    auto* rt = o->GetRectTransform();
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return o;
}

// The same with an Image (a raycast target).
inline engine::SceneObject* MakeImage(const std::string& name, engine::SceneObject* parent,
                                      engine::Vector2 centre, engine::Vector2 size) {
    engine::SceneObject* o = MakeRect(name, parent, centre, size);
    o->AddComponent<engine::Image>();
    return o;
}

// Screen point of a position relative to the screen centre (540, 960).
inline engine::Vector2 Screen(float dx, float dy) {
    return {540 + dx, 960 + dy};
}

}  // namespace uitest
