#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <>
struct EnumNames<ScaleMode> {
    static constexpr std::pair<const char*, ScaleMode> values[] = {
        {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
    };
};
template <>
struct EnumNames<ScreenMatchMode> {
    static constexpr std::pair<const char*, ScreenMatchMode> values[] = {
        {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ScreenMatchMode::Expand},
        {"Shrink", ScreenMatchMode::Shrink},
    };
};

// Scales the root canvas on its object. With ScaleWithScreenSize and MatchWidthOrHeight the scale is
// 2^lerp(log2(screenW/refW), log2(screenH/refH), matchWidthOrHeight): 0 keeps the reference width on
// screen, 1 the reference height. The canvas's root rectangle is the screen size divided by the scale.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float scaleFactor = 1;  // ConstantPixelSize
    float referencePixelsPerUnit = 100;

    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Clamped to 0..1; the canvas follows at once.
    void SetMatchWidthOrHeight(float match);

    float ComputeScaleFactor() const;
    // Applies the scale to the canvas's root rectangle now (the UI also does it every frame).
    void Apply();

    void Describe(FieldVisitor& v) override;
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    float matchWidthOrHeight_ = 0;
};

}  // namespace engine
