/*
 * Draws a coloured rectangle with an optional hole and applies the same hole to taps. HoleOnScreen
 * is the one source for both: the raycast filter asks it afresh for each test, while the mesh
 * keeps the hole it was last built with. LateUpdate compares the two and requests a rebuild when
 * they differ, so moving, hiding or resizing the hole object needs no extra call.
 */
#include "game/features/GuideMask.h"

#include <algorithm>

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"

namespace game {

// onClick is not among the described fields, so it has to be assigned from code.
void GuideMask::Describe(engine::FieldVisitor& v) {
    engine::Graphic::Describe(v);
    v("hole", hole);
}

std::optional<engine::Rect> GuideMask::HoleOnScreen() const {
    engine::RectTransform* h = hole.Get();
    // An inactive hole object counts as no hole, which makes the mask solid again.
    if (!h || !h->Owner()->ActiveInHierarchy()) return std::nullopt;
    engine::Canvas* canvas = engine::FindCanvas(h->Owner());
    engine::Rect r = engine::RectTransformUtility::ScreenRect(h, canvas ? canvas->EventCamera() : nullptr);
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r;
}

bool GuideMask::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::IPointerCamera*) const {
    auto r = HoleOnScreen();
    return !r || !r->Contains(screenPoint);
}

void GuideMask::OnPointerClick(engine::PointerEventData&) {
    if (onClick) onClick();
}

void GuideMask::LateUpdate(float) {
    if (HoleOnScreen() != drawnHole_) SetVerticesDirty();
}

void GuideMask::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    engine::Rect outer = GetPixelAdjustedRect();
    // Recorded before the early return so that "no hole" is remembered too; otherwise LateUpdate
    // would ask for a rebuild every frame.
    drawnHole_ = HoleOnScreen();
    auto quad = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        engine::UIVertex q[4];
        engine::Vector2 pos[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        for (int i = 0; i < 4; ++i) {
            q[i].position = {pos[i].x, pos[i].y, 0};
            q[i].color = color_;
            q[i].uv0 = {0, 0};
        }
        vh.AddUIVertexQuad(q);
    };
    float left = outer.x, bottom = outer.y, right = outer.x + outer.width, top = outer.y + outer.height;
    if (!drawnHole_) {
        quad(left, bottom, right, top);
        return;
    }
    // The hole in this widget's local space, kept inside the rectangle.
    engine::Canvas* canvas = engine::FindCanvas(Owner());
    const engine::IPointerCamera* cam = canvas ? canvas->EventCamera() : nullptr;
    engine::RectTransform* rt = GetRectTransform();
    auto local = [&](engine::Vector2 screen) {
        auto p = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, cam);
        return p.value_or(engine::Vector2{});
    };
    engine::Vector2 a = local(drawnHole_->Min());
    engine::Vector2 b = local(drawnHole_->Max());
    // Clamping handles a hole that sticks out. In a rectangle from -540 to 540, a hole from 400 to
    // 700 ends at 540 and the right strip vanishes; one from 600 to 700 collapses to 540 and the
    // left strip covers the full width.
    float hx0 = std::clamp(std::min(a.x, b.x), left, right),
          hx1 = std::clamp(std::max(a.x, b.x), left, right);
    float hy0 = std::clamp(std::min(a.y, b.y), bottom, top),
          hy1 = std::clamp(std::max(a.y, b.y), bottom, top);
    // The strips below and above take the full width, the side ones only the hole's height.
    // Overlaps would show as darker patches with a translucent colour.
    quad(left, bottom, right, hy0);  // below
    quad(left, hy1, right, top);     // above
    quad(left, hy0, hx0, hy1);       // left
    quad(hx1, hy0, right, hy1);      // right
}

}  // namespace game
