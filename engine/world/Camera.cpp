/*
 * Maps points between world, viewport and screen, and keeps the list of enabled cameras from which
 * the main one is picked. Screen conversions go through viewport space, where 0..1 spans the
 * camera's rectangle, so the size and aspect arithmetic sits in one pair of methods. The list is
 * shared by all cameras, filled and emptied by the enable and disable callbacks.
 */
#include "engine/world/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    auto& all = EnabledCameras();
    // A second enable must not list the camera twice, or AllCameras would return it twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Engine::ScreenWidth());
    float h = static_cast<float>(Engine::ScreenHeight());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::PixelWidth() const {
    // Adding a half rounds to the nearest pixel instead of cutting off: 639.6 becomes 640.
    return static_cast<int>(PixelRect().width + 0.5f);
}
int Camera::PixelHeight() const {
    return static_cast<int>(PixelRect().height + 0.5f);
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = GetTransform()->Position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    // A view without extent would divide by zero, so points land in its centre.
    if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, world.z - eye.z};
    // With size 5 and aspect 2, a point 10 units right of the eye gives 10 / 20 + 0.5 = 1, the
    // right edge.
    return {(world.x - eye.x) / (2 * halfW) + 0.5f, (world.y - eye.y) / (2 * halfH) + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 eye = GetTransform()->Position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    return {eye.x + (viewport.x - 0.5f) * 2 * halfW, eye.y + (viewport.y - 0.5f) * 2 * halfH,
            eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = PixelRect();
    Vector3 v{r.width > 0 ? (screen.x - r.x) / r.width : 0.5f,
              r.height > 0 ? (screen.y - r.y) / r.height : 0.5f, screen.z};
    return ViewportToWorldPoint(v);
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : EnabledCameras())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // The stable sort keeps cameras of equal depth in list order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::Main() {
    Camera* named = nullptr;
    for (Camera* c : AllCameras()) {
        if (c->Owner()->CompareTag("MainCamera")) return c;
        // Only remembered, since a tagged camera later in the order still wins.
        if (!named && c->Owner()->Name() == "Main Camera") named = c;
    }
    return named;
}

void Camera::Describe(FieldVisitor& v) {
    v("orthographicSize", orthographicSize);
    v("depth", depth);
    v("backgroundColor", backgroundColor);
    v("clearFlags", clearFlags);
    v("cullingMask", cullingMask);
    v("rect", rect);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
}

}  // namespace engine
