/*
 * Finds the canvas that governs an object, fits screen-space root canvases to the screen, gathers
 * their graphics in sorted order and converts between screen and rectangle coordinates. Scale,
 * event camera and overlay state are taken from the root canvas, so nested canvases follow it.
 * ForceUpdateCanvases and CollectGraphics both start from the list RootCanvases keeps until the
 * hierarchy version changes. Throughout, a null camera means that world x and y are screen pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

void FieldTraits<ShaderChannels>::Read(ShaderChannels& v, const nlohmann::json& j, FieldReader& r) {
    static constexpr std::pair<const char*, ShaderChannels> names[] = {
        {"None", ShaderChannels::None},           {"TexCoord1", ShaderChannels::TexCoord1},
        {"TexCoord2", ShaderChannels::TexCoord2}, {"TexCoord3", ShaderChannels::TexCoord3},
        {"Normal", ShaderChannels::Normal},       {"Tangent", ShaderChannels::Tangent},
    };
    auto one = [&](const nlohmann::json& item) {
        if (!item.is_string()) r.Fail("expected shader channel names");
        std::string name = item.get<std::string>();
        for (auto& [n, value] : names)
            if (name == n) return value;
        r.Fail("unknown shader channel '" + name + "'");
    };
    if (j.is_number_integer()) {
        int64_t bits = j.get<int64_t>();
        // 31 is the five lowest bits set, as many as there are named channels besides None; 32 is
        // refused.
        if (bits < 0 || bits > 31) r.Fail("shader channel bits must be 0 to 31");
        v = static_cast<ShaderChannels>(bits);
    } else if (j.is_string()) {
        v = one(j);
    } else if (j.is_array()) {
        // Starts from None so that the names are combined with | into an otherwise clear value; an
        // empty list gives None.
        v = ShaderChannels::None;
        for (auto& item : j) v = v | one(item);
    } else {
        r.Fail("expected a shader channel name or a list of names");
    }
}

// The nearest usable canvas on the object itself or above it. Inactive objects and disabled
// canvases are passed over, not treated as the end of the search, and a null object gives null.
Canvas* FindCanvas(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) continue;
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

// The search starts at the parent, so this canvas's own state plays no part. Disabling the only
// canvas above a nested one makes the nested one a root.
bool Canvas::IsRootCanvas() const {
    SceneObject* parent = Owner() ? Owner()->Parent() : nullptr;
    return FindCanvas(parent) == nullptr;
}

// Climbs from canvas to canvas until none is found above. It starts from this canvas, so the
// result is never null.
Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    for (Canvas* up = c->Owner() ? FindCanvas(c->Owner()->Parent()) : nullptr; up;
         up = up->Owner() ? FindCanvas(up->Owner()->Parent()) : nullptr)
        c = up;
    return c;
}

const Canvas* Canvas::RootCanvas() const {
    return const_cast<Canvas*>(this)->RootCanvas();
}

// Climbs to the first canvas that overrides sorting, or to the root. With a root at 0 and a nested
// canvas overriding with 5, a plain canvas inside the nested one gets 5.
int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || IsRootCanvas()) return sortingOrder;
    // Owner() can't be null here: without an owner IsRootCanvas is true and the line above has
    // returned.
    const Canvas* parent = FindCanvas(Owner()->Parent());
    return parent ? parent->EffectiveSortingOrder() : sortingOrder;
}

// An enabled scaler on the root wins over the root's own field. A field of zero or less counts as
// 1, because UpdateRootTransform divides by the result.
float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->ComputeScaleFactor();
    return root->scaleFactor > 0 ? root->scaleFactor : 1.0f;
}

Component* Canvas::EventCameraComponent() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.GetComponent();
}

const IPointerCamera* Canvas::EventCamera() const {
    return dynamic_cast<const IPointerCamera*>(EventCameraComponent());
}

// Camera mode with no camera counts as overlay, matching UpdateRootTransform, which places both in
// screen pixels.
bool Canvas::IsOverlay() const {
    const Canvas* root = RootCanvas();
    return root->renderMode == CanvasRenderMode::ScreenSpaceOverlay ||
           (root->renderMode == CanvasRenderMode::ScreenSpaceCamera && !root->worldCamera);
}

std::optional<Vector2> Canvas::ScreenPointToLocalPoint(const RectTransform* rect, Vector2 screenPoint) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, EventCamera());
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    return RectTransformUtility::WorldToScreenPoint(EventCamera(), world);
}

// When the point can't be projected, the screen coordinates come back with z 0, so a caller can't
// tell this from a real result.
Vector3 Canvas::ScreenToWorldPoint(Vector2 screenPoint) const {
    auto* rect = Owner() ? Owner()->GetRectTransform() : nullptr;
    auto w = RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, EventCamera());
    return w ? *w : Vector3{screenPoint.x, screenPoint.y, 0};
}

void Canvas::UpdateRootTransform() {
    // World-space canvases are placed by their own transform; checked first as it costs nothing.
    if (renderMode == CanvasRenderMode::WorldSpace || !Owner() || !IsRootCanvas()) return;
    RectTransform* rt = Owner()->GetRectTransform();
    if (!rt) return;
    float w = static_cast<float>(Engine::ScreenWidth());
    float h = static_cast<float>(Engine::ScreenHeight());
    // Without a screen size the transform keeps its last values.
    if (w <= 0 || h <= 0) return;
    float scale = ScaleFactor();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // With both anchors at one point, sizeDelta is the whole size. A 1920 x 1080 screen at scale 2
    // gives 960 x 540 units, which the local scale of 2 set below brings back to the full screen.
    rt->sizeDelta = {w / scale, h / scale};
    rt->SetLocalEulerAngles({0, 0, 0});
    Transform* parent = rt->Parent();
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1, 1, 1};
    // The parent's scale multiplies the local one, so it is divided out to reach the wanted world
    // scale. A zero parent scale leaves the value as it is, avoiding an infinite result.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };

    const IPointerCamera* cam = worldCamera.Get();
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay || !cam) {
        rt->SetPosition({w / 2, h / 2, 0});
        rt->SetLocalScale({div(scale, parentScale.x), div(scale, parentScale.y), div(1.0f, parentScale.z)});
        return;
    }
    // Camera mode: centre of the view at planeDistance, scaled so the rectangle fills the view.
    Vector3 centre = cam->ScreenToWorldPoint({w / 2, h / 2, planeDistance});
    // Measuring the view's height at planeDistance itself makes this work for any projection where
    // the visible height changes with depth.
    Vector3 bottom = cam->ScreenToWorldPoint({0, 0, planeDistance});
    Vector3 top = cam->ScreenToWorldPoint({0, h, planeDistance});
    float worldHeight = Vector3::Distance(bottom, top);
    // World units per canvas unit: a view 10 high on a 1000-pixel screen at scale 2 has 500 canvas
    // units, so each is 0.02.
    float unit = worldHeight / (h / scale);
    // Written as !(unit > 0) so that NaN is caught along with zero.
    if (!(unit > 0) || !std::isfinite(unit)) unit = 1;
    rt->SetPosition(centre);
    rt->SetLocalScale({div(unit, parentScale.x), div(unit, parentScale.y), div(unit, parentScale.z)});
}

namespace {

// Adds the topmost enabled canvas of each branch. A disabled canvas doesn't stop the descent, so
// one below it can be a root, in agreement with IsRootCanvas.
void CollectRootCanvases(SceneObject* o, std::vector<Canvas*>& out) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) {
        out.push_back(c);
        return;  // canvases below are nested
    }
    for (int i = 0; i < o->ChildCount(); ++i) CollectRootCanvases(o->Child(i), out);
}

// Depth-first walk that records a parent's components before its children's. The canvas and
// sorting order are passed by value, so a nested canvas affects only its own subtree, while
// `order` is shared and rises through the whole walk.
struct GraphicWalk {
    std::vector<CanvasGraphic>& out;
    Canvas* root;
    bool overlay;
    int order;
    bool withDrawables;

    void Visit(SceneObject* o, Canvas* canvas, int sorting) {
        if (!o->ActiveInHierarchy()) return;
        // On the root's own object the canvas found is the one passed in, so its sorting order
        // stays as CollectGraphics gave it. A nested canvas without overrideSorting keeps the
        // inherited order, as in EffectiveSortingOrder.
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled() && c != canvas) {
            canvas = c;
            if (c->overrideSorting) sorting = c->sortingOrder;
        }
        for (auto& comp : o->Components()) {
            if (!comp->IsActiveAndEnabled()) continue;
            // Graphic is tested first, so a component that is also a CanvasDrawable is listed
            // once, as a graphic.
            if (auto* g = dynamic_cast<Graphic*>(comp.get()))
                out.push_back({g, nullptr, canvas, root, overlay, sorting, order++});
            else if (withDrawables && dynamic_cast<CanvasDrawable*>(comp.get()))
                out.push_back({nullptr, comp.get(), canvas, root, overlay, sorting, order++});
        }
        for (int i = 0; i < o->ChildCount(); ++i) Visit(o->Child(i), canvas, sorting);
    }
};

}  // namespace

const std::vector<Canvas*>& Canvas::RootCanvases() {
    // Walking the whole scene is costly and runs several times a frame; the list only changes with
    // the hierarchy.
    static std::vector<Canvas*> roots;
    static uint64_t builtFor = 0;
    uint64_t version = Lifecycle::Instance().HierarchyVersion();
    // The list depends on active and enabled states as well as on parentage, so a change to any of
    // them must change the version, or the old list is returned.
    if (builtFor != version) {
        roots.clear();
        for (Scene* scene : SceneManager::LoadedScenes())
            for (int i = 0; i < scene->RootCount(); ++i) CollectRootCanvases(scene->Root(i), roots);
        builtFor = version;
    }
    return roots;
}

std::vector<CanvasGraphic> Canvas::CollectGraphics(bool withDrawables) {
    std::vector<CanvasGraphic> out;
    // The order counter starts at 0 once and isn't reset between roots, so it is unique across the
    // result and settles every tie in the sort.
    GraphicWalk walk{out, nullptr, false, 0, withDrawables};
    const auto& roots = RootCanvases();
    for (size_t i = 0; i < roots.size(); ++i) {
        Canvas* root = roots[i];
        walk.root = root;
        walk.overlay = root->IsOverlay();
        walk.Visit(root->Owner(), root, root->sortingOrder);
    }
    std::stable_sort(out.begin(), out.end(), [](const CanvasGraphic& a, const CanvasGraphic& b) {
        // Overlay entries go last whatever their sorting order: one at 0 in an overlay still
        // follows one at 100 in a camera canvas.
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    const auto& roots = RootCanvases();
    // By index: the list is rebuilt in place should an update change the tree.
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->UpdateRootTransform();
    // A second pass, so that every root has its size before any layout is computed from it.
    for (size_t i = 0; i < roots.size(); ++i)
        LayoutRebuilder::UpdateLayouts(roots[i]->Owner()->GetRectTransform());
}

void Canvas::Describe(FieldVisitor& v) {
    v("renderMode", renderMode);
    v("worldCamera", worldCamera);
    v("planeDistance", planeDistance);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
    v("additionalShaderChannels", additionalShaderChannels);
    v("scaleFactor", scaleFactor);
    v("referencePixelsPerUnit", referencePixelsPerUnit);
}

// RectTransformUtility

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(
    const RectTransform* rect, Vector2 screenPoint, const IPointerCamera* camera) {
    if (!rect) return std::nullopt;
    float planeZ = rect->Position().z;
    if (!camera) return Vector3{screenPoint.x, screenPoint.y, planeZ};
    // The rectangle's own depth from the camera is used to project the screen point back into the
    // world; the result then takes the rectangle's z.
    float depth = camera->WorldToScreenPoint(rect->Position()).z;
    Vector3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
    // A projection that yields infinity or NaN is reported as no point, so it can't reach hit
    // tests or layout as a number.
    if (!std::isfinite(w.x) || !std::isfinite(w.y)) return std::nullopt;
    return Vector3{w.x, w.y, planeZ};
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform* rect, Vector2 screenPoint, const IPointerCamera* camera) {
    auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    return rect->InverseTransformPoint(*world).XY();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const IPointerCamera* camera, Vector3 world) {
    if (!camera) return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const IPointerCamera* camera) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    // A null rectangle gives no local point, so the && also keeps `rect` from being dereferenced.
    return local && rect->GetRect().Contains(*local);
}

// The upright box around the four projected corners, so a rotated rectangle gets a box larger than
// itself. Extremes of (10, 20) and (40, 60) give x 10, y 20, width 30, height 40.
Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const IPointerCamera* camera) {
    if (!rect) return {};
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    Vector2 lo = WorldToScreenPoint(camera, corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector2 p = WorldToScreenPoint(camera, corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
