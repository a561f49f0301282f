#pragma once

#include "engine/scene/Field.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<const char*, SliderDirection> values[] = {
        {"LeftToRight", SliderDirection::LeftToRight},
        {"RightToLeft", SliderDirection::RightToLeft},
        {"BottomToTop", SliderDirection::BottomToTop},
        {"TopToBottom", SliderDirection::TopToBottom},
    };
};

// A value from minValue to maxValue (whole numbers when asked), shown by the fill rectangle (its
// anchors, or the fill amount of a filled Image on it) and the handle. Setting the value, from code or
// by the pointer, fires onValueChanged when it changes.
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    // 0..1 along the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void Describe(FieldVisitor& v) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine
