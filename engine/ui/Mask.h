#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class SceneObject;
class RectTransform;

// Clips the children to the rectangle of the Graphic on its object (drawn only with showMaskGraphic);
// hits outside it miss the children.
class Mask : public Component, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vector2 screenPoint, const IPointerCamera* eventCamera) const override;
    void Describe(FieldVisitor& v) override;
};

// Clips the children to its rectangle (minus padding: left, bottom, right, top), without a graphic.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    Vector4 padding{};

    bool IsRaycastLocationValid(Vector2 screenPoint, const IPointerCamera* eventCamera) const override;
    // The clip rectangle in its own local space.
    Rect ClipRect() const;
    void Describe(FieldVisitor& v) override;
};

// The screen rectangle that the enabled masks above `object` (not on it) leave visible; none when no
// mask clips it. The camera is the canvas's event camera.
std::optional<Rect> UiClipRect(const SceneObject* object, const IPointerCamera* camera);

}  // namespace engine
