/*
 * Keeps a slider's number, its fill and handle rectangles, and its listeners in step. Value
 * changes made through the setters or the pointer end in Set, which clamps the request, stores it,
 * redraws and then notifies. Pointer input is first turned into a fraction of the track and enters
 * through SetNormalizedValue. OnEnable clamps and redraws without an event, which covers values
 * that reached the fields through Describe instead of the setters.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

float Slider::Clamp(float value) const {
    // NaN would pass through std::clamp unchanged and never compare equal in Set, so non-finite
    // input falls back to the minimum.
    if (!std::isfinite(value)) value = minValue_;
    // The setters accept a minimum above the maximum, but std::clamp requires ordered bounds.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers_) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    float v = Clamp(value);
    if (v == value_) {
        // An unchanged value can still need a redraw, because the range setters come through here.
        // With value 5, raising the maximum from 10 to 20 moves the handle from 0.5 to 0.25 and
        // fires no event.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    // Listeners run last, so a handler that reads the slider sees the new value and the moved
    // handle.
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A reversed one works, since both differences are
    // negative: from 10 to 0, value 2.5 gives -7.5 / -10 = 0.75.
    if (maxValue_ == minValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    // SetValue applies rounding: on a whole-number range 0 to 10, 0.26 gives 2.6 and is stored as
    // 3.
    SetValue(minValue_ + (maxValue_ - minValue_) * value);
}

void Slider::UpdateVisuals() {
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    float nv = NormalizedValue();
    auto set = [](Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->Owner()->GetComponent<Image>();
        // A filled image shows the fraction by itself, so its anchors are left alone.
        if (image && image->Type() == ImageType::Filled) {
            image->SetFillAmount(nv);
        } else {
            Vector2 amin{0, 0}, amax{1, 1};
            // The fill grows from the start edge by moving one anchor. At 0.25 it covers 0 to
            // 0.25, or 0.75 to 1 when reversed.
            if (reverse) {
                set(amin, axis, 1 - nv);
            } else {
                set(amax, axis, nv);
            }
            fill->anchorMin = amin;
            fill->anchorMax = amax;
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both handle anchors get the same position along the axis, so the handle sits at a point
        // there while its anchors span the full parent across it.
        float at = reverse ? 1 - nv : nv;
        set(amin, axis, at);
        set(amax, axis, at);
        handle->anchorMin = amin;
        handle->anchorMax = amax;
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    // The track is the handle's parent, else the fill's parent, else the slider itself.
    RectTransform* track = nullptr;
    // UpdateVisuals writes anchors, which are fractions of the parent's rectangle, so the pointer
    // has to be measured against that same parent.
    for (RectTransform* r : {handleRect.Get(), fillRect.Get()}) {
        if (r && r->Owner()->Parent()) {
            track = r->Owner()->Parent()->GetRectTransform();
            if (track) break;
        }
    }
    if (!track) track = Owner()->GetRectTransform();
    if (!track) return;
    Canvas* canvas = FindCanvas(Owner());
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        track, eventData.position, canvas ? canvas->EventCamera() : nullptr);
    if (!local) return;
    Rect r = track->GetRect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float size = vertical ? r.height : r.width;
    // A track with no extent along the axis gives no usable fraction, so the value stays as it is.
    if (size <= 0) return;
    // The rectangle's origin is subtracted because local coordinates need not start at 0: with x =
    // -100 and width 200, a local x of -50 gives 0.25, or 0.75 when reversed.
    float t = vertical ? (local->y - r.y) / size : (local->x - r.x) / size;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v("fillRect", fillRect);
    v("handleRect", handleRect);
    v("direction", direction);
    v("minValue", minValue_);
    v("maxValue", maxValue_);
    v("wholeNumbers", wholeNumbers_);
    v("value", value_);
}

}  // namespace engine
