/*
 * Converts points, angles and scales between an object's own space and world space, and lays out
 * UI rectangles from anchors. World values are not stored: they are worked out by walking up the
 * parent chain, so moving a parent shows in its children at once. RectTransform derives its local
 * x and y from the parent's rectangle and writes them back as an anchored position. Points are
 * rotated about the z axis only.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Planar transform from local to parent space.
Vector3 Apply(const Transform& t, Vector3 p) {
    Vector3 s = t.LocalScale();
    float a = t.LocalEulerAngles().z * kDeg;
    float c = std::cos(a), sn = std::sin(a);
    // Scale comes first, then rotation, then the offset. With scale 2, a turn of 90 degrees and
    // position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2) and last (10, 2).
    float x = p.x * s.x, y = p.y * s.y;
    Vector3 lp = t.LocalPosition();
    return {lp.x + x * c - y * sn, lp.y + x * sn + y * c, lp.z + p.z * s.z};
}

// Undoes Apply in reverse order: offset, rotation, scale. A scale of 0 cannot be undone, so that
// axis gives 0 instead of a division by zero.
Vector3 Unapply(const Transform& t, Vector3 p) {
    Vector3 lp = t.LocalPosition();
    float dx = p.x - lp.x, dy = p.y - lp.y;
    float a = -t.LocalEulerAngles().z * kDeg;
    float c = std::cos(a), sn = std::sin(a);
    float x = dx * c - dy * sn, y = dx * sn + dy * c;
    Vector3 s = t.LocalScale();
    auto div = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
    return {div(x, s.x), div(y, s.y), div(p.z - lp.z, s.z)};
}
}  // namespace

Transform* Transform::Parent() const {
    SceneObject* p = Owner() ? Owner()->Parent() : nullptr;
    return p ? p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Apply(*this, local);
    for (Transform* t = Parent(); t; t = t->Parent()) p = Apply(*t, p);
    return p;
}

// The outermost transform has to be undone first, so the chain is collected from here upwards and
// walked backwards. It holds 64 levels, this one included.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* chain[64];
    int n = 0;
    for (const Transform* t = this; t && n < 64; t = t->Parent()) chain[n++] = const_cast<Transform*>(t);
    Vector3 p = world;
    for (int i = n - 1; i >= 0; --i) p = Unapply(*chain[i], p);
    return p;
}

// The local position is already in the parent's space, so only the parent chain is applied to it.
Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::EulerAngles() const {
    Vector3 e = localEuler_;
    for (Transform* t = Parent(); t; t = t->Parent()) e = e + t->LocalEulerAngles();
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    Transform* parent = Parent();
    localEuler_ = parent ? world - parent->EulerAngles() : world;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (Transform* t = Parent(); t; t = t->Parent()) s = Vector3::Scale(s, t->LocalScale());
    return s;
}

int Transform::ChildCount() const {
    return Owner()->ChildCount();
}

Transform* Transform::GetChild(int index) const {
    SceneObject* c = Owner()->Child(index);
    return c ? c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* c = Owner()->FindChild(path);
    return c ? c->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const {
    return Owner()->SiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    Owner()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    Owner()->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    Owner()->SetAsLastSibling();
}

void Transform::Describe(FieldVisitor& v) {
    v("position", localPosition_);
    v("rotation", localEuler_);
    v("scale", localScale_);
}

// RectTransform

const RectTransform* RectTransform::ParentRect() const {
    Transform* p = Parent();
    return p ? dynamic_cast<const RectTransform*>(p) : nullptr;
}

// The anchors span a share of the parent and sizeDelta is added to it: parent width 200, anchors 0
// to 1 and sizeDelta -20 give 180. Without a RectTransform as parent, sizeDelta alone is the size.
Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    Vector2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    // The point of the parent's rectangle that the anchored position is measured from.
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect pr = parent->GetRect();
    // Anchors at 0.25 and 0.75 with a pivot of 0.5 give 0.5, the middle of the parent; equal
    // anchors give the anchor itself.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference();
    anchoredPosition = {p.x - ref.x, p.y - ref.y};
    localPosition_.z = p.z;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    const RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    if (horizontal) {
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

// These names are the keys templates use, so renaming one makes existing JSON fail as an unknown
// field.
void RectTransform::Describe(FieldVisitor& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("anchoredPosition", anchoredPosition);
    v("sizeDelta", sizeDelta);
    v("rotation", localEuler_);
    v("scale", localScale_);
    v("z", localPosition_.z);
}

}  // namespace engine
