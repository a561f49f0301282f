/*
 * Moves a content rectangle inside a view by dragging, and lets it glide or spring back after the
 * release. The drag handlers place the content from the pointer, measured against the point where
 * the drag began. LateUpdate then runs the motion while no drag is on, or samples the drag's speed
 * for the later glide, and ends by raising onValueChanged if something moved. Both paths rely on
 * CalculateOffset, which tells how far the content must shift to cover the view again. Bounds are
 * compared in the view's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// How far the content may really go past the edge for a given overshoot. It starts near 0.55 of
// the overshoot and flattens out, staying below viewSize: with a view of 1000, an overshoot of
// 1000 gives about 355.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// One step of a damped spring towards target; velocity is read and written back, so the caller
// must keep it between frames. The floor on smoothTime avoids dividing by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step reached or passed the target, so it ends there at rest instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return Owner() ? Owner()->GetRectTransform() : nullptr;
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = ViewRect();
    return v ? v->GetRect() : Rect{};
}

// Takes the box around the content's four corners in view space, so a scaled or rotated content is
// measured as it lies in the view.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo = v->InverseTransformPoint(corners[0]).XY(), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector2 p = v->InverseTransformPoint(corners[i]).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Rect view = ViewBounds();
    Rect b{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    Vector2 pivot = c->pivot;
    // With a view 100 wide, content 60 wide and pivot.x 0.5, the excess of 40 moves the left edge
    // out by 20 and the width becomes 100. Content this small then rests where its pivot puts it.
    if (float excess = view.width - b.width; excess > 0) {
        b.x -= excess * pivot.x;
        b.width = view.width;
    }
    if (float excess = view.height - b.height; excess > 0) {
        b.y -= excess * pivot.y;
        b.height = view.height;
    }
    return b;
}

// The shift that would close a gap between content and view after the content moved by delta; zero
// when there is none. With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a
// gap on the left and gives -20. The 0.001 tolerance keeps rounding from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == ScrollMovementType::Unrestricted) return offset;
    Rect view = ViewBounds(), cb = ContentBounds();
    Vector2 min = cb.Min(), max = cb.Max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = view.Max().x - max.x, minOffset = view.Min().x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = view.Max().y - max.y, minOffset = view.Min().y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// A switched-off axis keeps its present value. Listeners hear of the move later, from LateUpdate.
void ScrollRect::SetContentPosition(Vector2 pos) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) pos.x = c->anchoredPosition.x;
    if (!vertical) pos.y = c->anchoredPosition.y;
    c->anchoredPosition = pos;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !content || !view) return;
    Canvas* canvas = FindCanvas(Owner());
    // From the press point, so the content follows the finger exactly once the drag threshold is passed.
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        view, e.pressPosition, canvas ? canvas->EventCamera() : nullptr);
    // Without a local point no drag starts: dragging_ stays as it was, and OnDrag ignores moves
    // unless it is set.
    if (!local) return;
    pointerStartLocal_ = *local;
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* view = ViewRect();
    if (!dragging_ || !IsActiveAndEnabled() || !content || !view) return;
    Canvas* canvas = FindCanvas(Owner());
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        view, e.position, canvas ? canvas->EventCamera() : nullptr);
    if (!local) return;
    // Worked out from the start of the drag rather than from the last move, so errors don't add up
    // and the content meets the pointer again after an overshoot.
    Vector2 position = contentStart_ + (*local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    // Adding the offset has put the content at the edge; this lets it out again by the damped part
    // of the overshoot.
    if (movementType == ScrollMovementType::Elastic) {
        Rect viewBounds = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

// Drops the drag and the glide, so neither goes on after the component is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate(float) {
    RectTransform* c = content.Get();
    if (!c) return;
    // Uses unscaled time in place of the dt passed in. The speed below is divided by it, hence the
    // early return.
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // Outside the view the spring takes over the axis. An elastic axis with no gap goes to
            // the inertia branch, so a glide may cross the edge and is pulled back in a later
            // frame.
            if (movementType == ScrollMovementType::Elastic && Axis(offset, axis) != 0) {
                float speed = Axis(velocity_, axis);
                float from = Axis(c->anchoredPosition, axis);
                SetAxis(position, axis, SmoothDamp(from, from + Axis(offset, axis), speed, elasticity, dt));
                if (std::abs(speed) < 1) speed = 0;
                SetAxis(velocity_, axis, speed);
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, 13.5% of
                // the speed is left after one second. Below 1 it counts as stopped.
                float v = Axis(velocity_, axis) * std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                SetAxis(velocity_, axis, v);
                SetAxis(position, axis, Axis(position, axis) + v * dt);
            } else {
                SetAxis(velocity_, axis, 0);
            }
        }
        // Corrects the position after the glide step, so the content isn't set past the edge
        // first.
        if (movementType == ScrollMovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition);
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        // prevPosition_ still holds the position stored by an earlier NotifyIfMoved, so this must
        // come before the call below. Blending smooths uneven pointer moves: at 60 frames a
        // second, a sixth of the new speed is taken in.
        Vector2 now = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    // A resized content or view also counts, since it changes the normalized position. The new
    // values are stored before Invoke, so a move made by a listener is noticed in the next pass.
    if (c->anchoredPosition != prevPosition_ || cb != prevContentBounds_ || vb != prevViewBounds_) {
        prevPosition_ = c->anchoredPosition;
        prevContentBounds_ = cb;
        prevViewBounds_ = vb;
        onValueChanged.Invoke(NormalizedPosition());
    }
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Rect cb = ContentBounds(), vb = ViewBounds();
    // Nothing is hidden, so the ratio would divide by about zero; the side on which the view lies
    // picks 0 or 1.
    if (cb.width <= vb.width + 1e-4f) return vb.x > cb.x ? 1.0f : 0.0f;
    // With a view at 0, 100 wide, and content at -50, 300 wide, this is 50 / 200 = 0.25. Past an
    // edge it leaves the range 0 to 1.
    return (vb.x - cb.x) / (cb.width - vb.width);
}

float ScrollRect::VerticalNormalizedPosition() const {
    Rect cb = ContentBounds(), vb = ViewBounds();
    if (cb.height <= vb.height + 1e-4f) return vb.y > cb.y ? 1.0f : 0.0f;
    return (vb.y - cb.y) / (cb.height - vb.height);
}

// Inverse of the two getters. For those same rectangles a value of 0.5 wants the content's left
// edge at -100, so delta is -50. The value isn't clamped, and the position is written directly, so
// a switched-off axis moves too.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c || !std::isfinite(value)) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = axis == 0 ? cb.width - vb.width : cb.height - vb.height;
    float viewMin = axis == 0 ? vb.x : vb.y;
    float contentMin = axis == 0 ? cb.x : cb.y;
    float delta = (viewMin - value * hidden) - contentMin;
    if (std::abs(delta) <= 0.01f) return;
    Vector2 pos = c->anchoredPosition;
    SetAxis(pos, axis, Axis(pos, axis) + delta);
    c->anchoredPosition = pos;
    // Stops the glide on this axis, which would otherwise carry the content away from the place
    // just set.
    SetAxis(velocity_, axis, 0);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(value, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(value, 1);
}

// Leaves out onValueChanged and the drag and motion state.
void ScrollRect::Describe(FieldVisitor& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
    v("elasticity", elasticity);
    v("inertia", inertia);
    v("decelerationRate", decelerationRate);
    v("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
