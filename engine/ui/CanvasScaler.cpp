/*
 * Turns the screen size and the reference resolution into one scale factor, and has the canvas on
 * the same object recompute its root rectangle when the scaler's state changes through a setter or
 * enabling.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // NaN would pass through clamp unchanged, so non-finite input becomes 0.
    matchWidthOrHeight_ = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
    Apply();
}

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    float w = static_cast<float>(Engine::ScreenWidth());
    float h = static_cast<float>(Engine::ScreenHeight());
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float sx = w / referenceResolution.x;
    float sy = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area on screen.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending logarithms makes opposite ratios cancel: sx 2 and sy 0.5 at match 0.5 give
            // 2^0 = 1, where a plain average would give 1.25.
            float logW = std::log2(sx), logH = std::log2(sy);
            return std::pow(2.0f, logW + (logH - logW) * matchWidthOrHeight_);
        }
    }
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateRootTransform();
}

void CanvasScaler::Describe(FieldVisitor& v) {
    v("uiScaleMode", uiScaleMode);
    v("referenceResolution", referenceResolution);
    v("screenMatchMode", screenMatchMode);
    v("matchWidthOrHeight", matchWidthOrHeight_);
    v("scaleFactor", scaleFactor);
    v("referencePixelsPerUnit", referencePixelsPerUnit);
}

}  // namespace engine
