// Harness input: taps, drags and the back key go through the engine's input queue and event system,
// one frame per step, as the window delivers them.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerCamera.h"
#include "engine/input/ScreenPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "tests/support/Harness.h"

namespace test {

namespace {

engine::Vector2 ScreenCentre(engine::SceneObject* o, std::string_view path) {
    auto p = engine::ScreenCentre(o);
    if (!p)
        throw std::runtime_error("Harness: '" + std::string(path) +
                                 "' is not under a canvas and there is no camera");
    return *p;
}

engine::SceneObject* RequireActive(const Harness& h, std::string_view path, const char* what) {
    engine::SceneObject* o = h.Find(path);
    if (!o)
        throw std::runtime_error(std::string("Harness::") + what + ": no object at '" + std::string(path) +
                                 "'");
    if (!o->ActiveInHierarchy())
        throw std::runtime_error(std::string("Harness::") + what + ": '" + std::string(path) +
                                 "' is not active");
    return o;
}

// The centre of the object at `path` once a press there reaches what is there: a window that has just
// opened turns presses away for a moment (and may still be growing). At most a second of frames.
engine::Vector2 PressablePoint(Harness& h, std::string_view path, const char* what) {
    engine::Vector2 p = ScreenCentre(RequireActive(h, path, what), path);
    engine::EventSystem* events = engine::EventSystem::Current();
    for (int i = 0; events && i < 60 && !events->AcceptsPressAt(p); ++i) {
        h.Frames(1);
        p = ScreenCentre(RequireActive(h, path, what), path);
    }
    return p;
}

}  // namespace

void Harness::TapAt(float screenX, float screenY) {
    engine::Input::PushPointerDown(0, {screenX, screenY});
    Frames(1);
    engine::Input::PushPointerUp(0, {screenX, screenY});
    Frames(1);
}

void Harness::Tap(std::string_view path) {
    engine::Vector2 p = PressablePoint(*this, path, "Tap");
    TapAt(p.x, p.y);
}

void Harness::DragPoints(float fromX, float fromY, float toX, float toY, int steps) {
    steps = std::max(1, steps);
    engine::Input::PushPointerDown(0, {fromX, fromY});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::PushPointerMove(0, {fromX + (toX - fromX) * t, fromY + (toY - fromY) * t});
        Frames(1);
    }
    engine::Input::PushPointerUp(0, {toX, toY});
    Frames(1);
}

void Harness::Drag(std::string_view fromPath, std::string_view toPath, int steps) {
    engine::Vector2 from = PressablePoint(*this, fromPath, "Drag");
    engine::Vector2 to = ScreenCentre(RequireActive(*this, toPath, "Drag"), toPath);
    DragPoints(from.x, from.y, to.x, to.y, steps);
}

void Harness::Back() {
    engine::Input::PushKeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::Input::PushKeyUp(engine::KeyCode::Escape);
    Frames(1);
}

}  // namespace test
