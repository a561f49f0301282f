/*
 * Limits drawing and pointer hits to the rectangles of masks. The raycast methods test one mask
 * against a screen point, while UiClipRect walks up from an object's parent and intersects the
 * screen rectangles of the enabled masks it meets. RectMask2D::ClipRect supplies the padded local
 * rectangle to both paths, so hits and clipping agree.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const IPointerCamera* eventCamera) const {
    // Without a Graphic the mask rejects no hits, matching UiClipRect, which skips such a mask.
    if (!GetComponent<Graphic>()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(Owner()->GetRectTransform(), screenPoint,
                                                              eventCamera);
}

void Mask::Describe(FieldVisitor& v) {
    v("showMaskGraphic", showMaskGraphic);
}

Rect RectMask2D::ClipRect() const {
    RectTransform* rt = Owner() ? Owner()->GetRectTransform() : nullptr;
    if (!rt) return {};
    Rect r = rt->GetRect();
    // Padding x and y move the origin, and z and w shrink the far sides: width 100 with x 10 and z
    // 20 gives 70. Padding larger than the rectangle gives size 0, not a negative one.
    return {r.x + padding.x, r.y + padding.y, std::max(0.0f, r.width - padding.x - padding.z),
            std::max(0.0f, r.height - padding.y - padding.w)};
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const IPointerCamera* eventCamera) const {
    RectTransform* rt = Owner() ? Owner()->GetRectTransform() : nullptr;
    if (!rt) return true;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera);
    // A point that cannot be mapped into the rectangle's plane counts as a miss.
    return local && ClipRect().Contains(*local);
}

void RectMask2D::Describe(FieldVisitor& v) {
    v("padding", padding);
}

std::optional<Rect> UiClipRect(const SceneObject* object, const IPointerCamera* camera) {
    std::optional<Rect> clip;
    auto intersect = [&](Rect r) {
        if (!clip) {
            clip = r;
            return;
        }
        float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
        float x1 = std::min(clip->x + clip->width, r.x + r.width),
              y1 = std::min(clip->y + clip->height, r.y + r.height);
        // Spans 0 to 100 and 80 to 150 leave x 80, width 20. Disjoint spans leave width 0, and the
        // clip stays set: nothing visible, unlike an empty optional, which means unclipped.
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    };
    for (const SceneObject* o = object ? object->Parent() : nullptr; o; o = o->Parent()) {
        RectTransform* rt = o->GetRectTransform();
        if (!rt) continue;
        if (auto* m = o->GetComponent<Mask>(); m && m->IsActiveAndEnabled() && o->GetComponent<Graphic>())
            intersect(RectTransformUtility::ScreenRect(rt, camera));
        if (auto* m = o->GetComponent<RectMask2D>(); m && m->IsActiveAndEnabled()) {
            Rect c = m->ClipRect();
            Vector3 corners[2] = {rt->TransformPoint({c.x, c.y, 0}),
                                  rt->TransformPoint({c.x + c.width, c.y + c.height, 0})};
            Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
            Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
            // A flipped axis can swap the projected corners, so min and abs restore a lower corner
            // and a non-negative size.
            intersect({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
    }
    return clip;
}

}  // namespace engine
