#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Material;
class SceneObject;
class RectTransform;
}  // namespace engine

namespace game {

// Small operations for widgets.
class UIUtils {
public:
    // "ffdb39", "#b3a491", "C8C8C880": leading "#" characters are dropped, then two hexadecimal digits
    // each for red, green, blue and (when more than six are given) alpha. A code that does not parse is
    // logged as an error and gives opaque white.
    static engine::Color HexColor2Color(std::string_view colorcode);
    // A new material on "UI/FillColorShader" painting the widget's shape in one flat colour.
    static std::shared_ptr<engine::Material> GenerateNewFillColorMat(engine::Color color);
    static std::shared_ptr<engine::Material> GenerateNewFillColorMat(float r, float g, float b, float a);
    // An outline (or a flat fill) through the object's UIEffect, added when missing; nothing for an
    // object that is not a drawn widget. The material follows on the effect's next frame.
    static void AddOutlineEff(engine::SceneObject* gameObject, engine::Color outlineColor, int width);
    static void AddFillColorEff(engine::SceneObject* gameObject, engine::Color fillColor);
    // The rectangle (x, y, width, height) in world units, for a widget whose pivot is its centre.
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform* transform);
};

}  // namespace game
