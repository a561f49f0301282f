#pragma once

#include "engine/ui/Image.h"

namespace game {

// An image whose mesh is a rectangle with quarter-circle corners (the sprite stretched over it); each
// corner can be switched back to square. Set up in templates.
class UICornerImage : public engine::Image {
public:
    static constexpr int MinTriangleNum = 1;
    static constexpr int MaxTriangleNum = 30;

    float Radius = 0;
    bool EnableLeftTop = true;
    bool EnableRightTop = true;
    bool EnableLeftBottom = true;
    bool EnableRightBottom = true;
    // Triangles of each quarter circle; used clamped to MinTriangleNum..MaxTriangleNum.
    int TriangleNum = 0;

    void Describe(engine::FieldVisitor& v) override;

    // (xMin, yMin, xMax, yMax): the pixel-adjusted rectangle less the sprite's trimmed margins.
    engine::Vector4 GetDrawingDimensions() const;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace game
