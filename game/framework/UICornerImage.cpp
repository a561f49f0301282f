/*
 * Draws an image whose corners can each be rounded or square. GetDrawingDimensions gives the
 * rectangle inside the sprite's padding; OnPopulateMesh lays twelve shared vertices on it, covers
 * a cross-shaped body with three strips, adds a fan at each corner and then fills out the corners
 * whose flag is off. Later steps address earlier vertices by index, so the order in which vertices
 * are added matters.
 */
#include "game/framework/UICornerImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/Field.h"
#include "engine/ui/SpriteUtility.h"

namespace game {

void UICornerImage::Describe(engine::FieldVisitor& v) {
    Image::Describe(v);
    v("Radius", Radius);
    v("EnableLeftTop", EnableLeftTop);
    v("EnableRightTop", EnableRightTop);
    v("EnableLeftBottom", EnableLeftBottom);
    v("EnableRightBottom", EnableRightBottom);
    v("TriangleNum", TriangleNum);
}

// Returns the lower corner in x, y and the upper corner in z, w. Padding is scaled from sprite
// size to rectangle size: with 10 of left padding on a sprite 100 wide, a rectangle 200 wide
// starts 20 further in.
engine::Vector4 UICornerImage::GetDrawingDimensions() const {
    const engine::Sprite* sprite = ActiveSprite().get();
    engine::Vector4 m = sprite ? engine::SpriteUtility::Padding(sprite) : engine::Vector4{};
    engine::Rect r = GetPixelAdjustedRect();
    float w = sprite ? sprite->rect.width : r.width;
    float h = sprite ? sprite->rect.height : r.height;
    float W = std::round(w);
    float H = std::round(h);
    // An empty size would divide by zero below, so the whole rectangle is used.
    if (W <= 0 || H <= 0) return {r.x, r.y, r.x + r.width, r.y + r.height};
    return {r.x + r.width * m.x / W, r.y + r.height * m.y / H, r.x + r.width * (W - m.z) / W,
            r.y + r.height * (H - m.w) / H};
}

void UICornerImage::OnPopulateMesh(engine::VertexHelper& vh) {
    using engine::Vector2;
    using engine::Vector3;
    engine::Vector4 v = GetDrawingDimensions();
    const float xMin = v.x, yMin = v.y, xMax = v.z, yMax = v.w;
    const engine::Sprite* sprite = ActiveSprite().get();
    engine::Vector4 uv = sprite ? engine::SpriteUtility::OuterUV(sprite) : engine::Vector4{};
    const float uMin = uv.x, vMin = uv.y, uMax = uv.z, vMax = uv.w;
    const engine::Color color = GetColor();

    vh.Clear();

    // The radius is held to half the shorter side so that opposite corners cannot overlap: on 100
    // by 40, a Radius of 30 becomes 20. A negative one becomes 0.
    float R = Radius;
    if (R > (xMax - xMin) / 2) R = (xMax - xMin) / 2;
    if (R > (yMax - yMin) / 2) R = (yMax - yMin) / 2;
    R = std::max(R, 0.0f);
    const float width = xMax - xMin;
    const float height = yMax - yMin;
    const float rx = width > 0 ? R / width : 0;
    const float ry = height > 0 ? R / height : 0;

    auto add = [&](float x, float y, float u, float w) {
        vh.AddVert(Vector3{x, y, 0}, color, Vector2{u, w});
    };
    // The trailing numbers are the vertex indices that the triangles, corner fans and squares
    // below use. They hold only because the mesh was cleared just before, and they change if a
    // line here is moved.
    add(xMin, yMax - R, uMin, vMax - ry);           // 0
    add(xMin, yMin + R, uMin, vMin + ry);           // 1
    add(xMin + R, yMax, uMin + rx, vMax);           // 2
    add(xMin + R, yMax - R, uMin + rx, vMax - ry);  // 3
    add(xMin + R, yMin + R, uMin + rx, vMin + ry);  // 4
    add(xMin + R, yMin, uMin + rx, vMin);           // 5
    add(xMax - R, yMax, uMax - rx, vMax);           // 6
    add(xMax - R, yMax - R, uMax - rx, vMax - ry);  // 7
    add(xMax - R, yMin + R, uMax - rx, vMin + ry);  // 8
    add(xMax - R, yMin, uMax - rx, vMin);           // 9
    add(xMax, yMax - R, uMax, vMax - ry);           // 10
    add(xMax, yMin + R, uMax, vMin + ry);           // 11

    // Three strips of two triangles each: left and right stop R short of top and bottom, the
    // middle has full height. This leaves four corner squares of side R open.
    vh.AddTriangle(1, 0, 3);
    vh.AddTriangle(1, 3, 4);
    vh.AddTriangle(5, 2, 6);
    vh.AddTriangle(5, 6, 9);
    vh.AddTriangle(8, 7, 10);
    vh.AddTriangle(8, 10, 11);

    struct Corner {
        Vector2 centre;
        Vector2 centreUV;
        int centreVertex;
    };
    // Listed counter-clockwise from right-top, because the angle below runs on from one corner to
    // the next; another order would turn the arcs the wrong way.
    const Corner corners[4] = {
        {{xMax - R, yMax - R}, {uMax - rx, vMax - ry}, 7},  // right-top
        {{xMin + R, yMax - R}, {uMin + rx, vMax - ry}, 3},  // left-top
        {{xMin + R, yMin + R}, {uMin + rx, vMin + ry}, 4},  // left-bottom
        {{xMax - R, yMin + R}, {uMax - rx, vMin + ry}, 8},  // right-bottom
    };

    // A count outside the allowed range (0 would make the step angle infinite) is clamped.
    const int T = std::clamp(TriangleNum, MinTriangleNum, MaxTriangleNum);
    // A quarter turn in radians, split into T steps.
    const float d = 1.5707964f / static_cast<float>(T);
    float a = 0;
    for (const Corner& c : corners) {
        int first = vh.CurrentVertCount();
        for (int j = 0; j <= T; ++j) {
            float cs = std::cos(a);
            float sn = std::sin(a);
            add(c.centre.x + R * cs, c.centre.y + R * sn, c.centreUV.x + rx * cs, c.centreUV.y + ry * sn);
            a += d;
        }
        // T + 1 rim vertices give T triangles around the corner's centre, which is one of the
        // shared vertices.
        for (int k = 0; k <= T - 1; ++k) vh.AddTriangle(c.centreVertex, first + k + 1, first + k);
        // Takes back the step past the last rim vertex, so the next corner starts where this one
        // ended. With T = 6 a step is 15 degrees: the rim runs from 0 to 90, the angle reaches 105
        // and returns to 90.
        a -= d;
    }

    // Adds the rectangle's own corner point and joins it to the two ends of that corner's arc. The
    // quarter disc is already drawn, so this triangle completes the square.
    auto square = [&](float x, float y, float u, float w, int i0, int i1) {
        int n = vh.CurrentVertCount();
        add(x, y, u, w);
        vh.AddTriangle(i0, i1, n);
    };
    if (!EnableLeftTop) square(xMin, yMax, uMin, vMax, 0, 2);
    if (!EnableRightTop) square(xMax, yMax, uMax, vMax, 6, 10);
    if (!EnableLeftBottom) square(xMin, yMin, uMin, vMin, 1, 5);
    if (!EnableRightBottom) square(xMax, yMin, uMax, vMin, 9, 11);
}

}  // namespace game
