/*
 * Answers pointer hits for a box lying in its object's plane. A hit test brings the world point
 * into local space, while the bounds go the other way, carrying the four corners out to world
 * space and enclosing them. Results are worked out from the current size, offset and transform on
 * each call.
 */
#include "engine/world/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

void BoxCollider2D::Describe(FieldVisitor& v) {
    v("size", size);
    v("offset", offset);
    v("isTrigger", isTrigger);
}

bool BoxCollider2D::ContainsWorldPoint(Vector2 worldPoint) const {
    const Transform* t = GetTransform();
    Vector3 local = t->InverseTransformPoint({worldPoint.x, worldPoint.y, t->Position().z});
    // The absolute value keeps a negative size hittable: -2 gives a half extent of 1.
    float hx = std::abs(size.x) / 2, hy = std::abs(size.y) / 2;
    return std::abs(local.x - offset.x) <= hx + 1e-5f && std::abs(local.y - offset.y) <= hy + 1e-5f;
}

void BoxCollider2D::GetWorldCorners(Vector3 out[4]) const {
    const Transform* t = GetTransform();
    float hx = size.x / 2, hy = size.y / 2;
    out[0] = t->TransformPoint({offset.x - hx, offset.y - hy, 0});
    out[1] = t->TransformPoint({offset.x - hx, offset.y + hy, 0});
    out[2] = t->TransformPoint({offset.x + hx, offset.y + hy, 0});
    out[3] = t->TransformPoint({offset.x + hx, offset.y - hy, 0});
}

Rect BoxCollider2D::WorldBounds() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Encloses a turned box: a unit square at 45 degrees gets bounds about 1.41 wide.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const auto& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

int BoxCollider2D::PointerSortingOrder() const {
    if (auto* r = GetComponent<SpriteRenderer>()) return r->SortingKey();
    return 0;
}

}  // namespace engine
