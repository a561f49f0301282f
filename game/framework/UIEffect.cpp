/*
 * Draws an outline or flat fill by combining a material of the widget's own with a reshaped mesh.
 * The setters only store values and raise needRefresh; Update then calls _Refresh once, which
 * pushes the values into the material and marks the vertices dirty. ModifyMesh grows each triangle
 * by OutlineWidth and stores its texture bounds in uv2 and uv3, the channels that Start turns on
 * for the canvas.
 */
#include "game/framework/UIEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Field.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"

namespace game {

namespace {
using engine::Vector2;

float Magnitude(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
// An edge shorter than 1e-5 counts as having no direction, which avoids dividing by a length close
// to zero.
Vector2 Normalised(Vector2 v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector2{};
}
// A texture change per unit of an edge; none along an edge of no length.
Vector2 PerUnit(Vector2 t, Vector2 edge) {
    float m = Magnitude(edge);
    return m > 0 ? t / m : Vector2{};
}
}  // namespace

void UIEffect::Describe(engine::FieldVisitor& v) {
    v("UseEffectFillColor", UseEffectFillColor);
    v("FillColor", FillColor);
    v("UseEffectOutline", UseEffectOutline);
    v("OutlineColor", OutlineColor);
    v("OutlineWidth", OutlineWidth);
    v("needRefresh", needRefresh);
}

void UIEffect::SetFillColor(bool use, engine::Color color) {
    UseEffectFillColor = use;
    FillColor = color;
    needRefresh = true;
}

void UIEffect::SetOutline(bool use, engine::Color color, int width) {
    UseEffectOutline = use;
    OutlineColor = color;
    OutlineWidth = width;
    needRefresh = true;
}

void UIEffect::Start() {
    engine::Graphic* graphic = GetGraphic();
    if (!graphic) return;
    graphic->SetMaterial(engine::Material::Create("UI/UIEffect"));
    if (engine::Canvas* canvas = graphic->GetCanvas()) {
        engine::ShaderChannels channels = canvas->AdditionalShaderChannels();
        if (!engine::HasChannel(channels, engine::ShaderChannels::TexCoord2))
            canvas->SetAdditionalShaderChannels(canvas->AdditionalShaderChannels() |
                                                engine::ShaderChannels::TexCoord2);
        // The canvas's current channels are read again for each addition, so adding TexCoord3
        // keeps a TexCoord2 added just above.
        if (!engine::HasChannel(channels, engine::ShaderChannels::TexCoord3))
            canvas->SetAdditionalShaderChannels(canvas->AdditionalShaderChannels() |
                                                engine::ShaderChannels::TexCoord3);
    }
}

void UIEffect::Update(float) {
    if (!needRefresh) return;
    _Refresh();
    needRefresh = false;
}

void UIEffect::_Refresh() {
    engine::Graphic* graphic = GetGraphic();
    if (!graphic) return;
    // Never change the shared default material; the own one comes on the first frame.
    if (graphic->HasCustomMaterial()) {
        engine::Material& m = *graphic->GetMaterial();
        if (UseEffectFillColor) {
            m.EnableKeyword("UI_EFF_FILLCOLOR");
            m.SetColor("_ColorFill", FillColor);
        } else {
            m.DisableKeyword("UI_EFF_FILLCOLOR");
        }
        if (UseEffectOutline) {
            m.EnableKeyword("UI_EFF_OUTLINE");
            m.SetColor("_OutlineColor", OutlineColor);
            m.SetInt("_OutlineWidth", OutlineWidth);
        } else {
            m.DisableKeyword("UI_EFF_OUTLINE");
        }
        graphic->SetMaterialDirty();
    }
    // The outline width is also built into the vertex positions, so the mesh must be rebuilt as
    // well as the material updated.
    graphic->SetVerticesDirty();
}

void UIEffect::ModifyMesh(engine::VertexHelper& vh) {
    vh.GetUIVertexStream(m_VetexList);
    ProcessTriangles(m_VetexList);
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_VetexList);
}

void UIEffect::ProcessTriangles(std::vector<engine::UIVertex>& list) const {
    const float w = static_cast<float>(OutlineWidth);
    const size_t n = list.size();
    // The list holds three vertices per triangle. Writing the test as i + 3 <= n avoids unsigned
    // wrap-around on an empty list and leaves an incomplete last group untouched.
    for (size_t i = 0; i + 3 <= n; i += 3) {
        engine::UIVertex& A = list[i];
        engine::UIVertex& B = list[i + 1];
        engine::UIVertex& C = list[i + 2];
        Vector2 pA = A.position.XY(), pB = B.position.XY(), pC = C.position.XY();
        float minX = std::min({pA.x, pB.x, pC.x}), maxX = std::max({pA.x, pB.x, pC.x});
        float minY = std::min({pA.y, pB.y, pC.y}), maxY = std::max({pA.y, pB.y, pC.y});
        Vector2 c{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};

        // The more horizontal of AB and BC becomes the X edge and the other the Y edge. For
        // A(0,0), B(0,10), C(10,10), dAB is 0 and dBC is 1, so X is BC = (10,0) and Y is AB =
        // (0,10).
        float dAB = std::abs(Normalised(pB - pA).x);
        float dBC = std::abs(Normalised(pC - pB).x);
        Vector2 X, Y, tX, tY;
        if (dAB > dBC) {
            X = pB - pA;
            Y = pC - pB;
            tX = B.uv0 - A.uv0;
            tY = C.uv0 - B.uv0;
        } else {
            X = pC - pB;
            Y = pB - pA;
            tX = C.uv0 - B.uv0;
            tY = B.uv0 - A.uv0;
        }
        // The bounds must be taken before the loop below changes uv0, so that uv2 and uv3 hold the
        // triangle's rectangle from before it grew.
        Vector2 uvMin{std::min({A.uv0.x, B.uv0.x, C.uv0.x}), std::min({A.uv0.y, B.uv0.y, C.uv0.y})};
        Vector2 uvMax{std::max({A.uv0.x, B.uv0.x, C.uv0.x}), std::max({A.uv0.y, B.uv0.y, C.uv0.y})};
        const Vector2 perX = PerUnit(tX, X);
        const Vector2 perY = PerUnit(tY, Y);
        // perX and perY follow the direction of their edges. When an edge runs left or down, the
        // sign flips the change so that it matches the vertex's movement.
        const float sX = X.x > 0 ? 1.0f : -1.0f;
        const float sY = Y.y > 0 ? 1.0f : -1.0f;

        // Each vertex moves away from the centre of the bounding box. With the triangle above,
        // texture coordinates from 0 to 1 and a width of 2, A moves to (-2,-2); at 0.1 per unit
        // its uv0 becomes (-0.2,-0.2).
        for (engine::UIVertex* v : {&A, &B, &C}) {
            float ox = v->position.x > c.x ? w : -w;
            float oy = v->position.y > c.y ? w : -w;
            v->position.x += ox;
            v->position.y += oy;
            v->uv0 += perX * (ox * sX);
            v->uv0 += perY * (oy * sY);
            v->uv2 = uvMin;
            v->uv3 = uvMax;
        }
    }
}

}  // namespace game
