#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace game {

// Outline and flat fill for a widget: grows every triangle of its mesh outward by the outline width
// (texture coordinates extended to match, each vertex given its triangle's texture rectangle in uv2 and
// uv3), and drives the widget's own material on "UI/UIEffect".
class UIEffect : public engine::BaseMeshEffect {
public:
    bool UseEffectFillColor = false;
    engine::Color FillColor = engine::Color::White();
    bool UseEffectOutline = false;
    engine::Color OutlineColor = engine::Color::White();
    int OutlineWidth = 0;
    // The material is brought up to date on the next frame.
    bool needRefresh = false;

    void SetFillColor(bool use, engine::Color color);
    void SetOutline(bool use, engine::Color color, int width);

    void ModifyMesh(engine::VertexHelper& vh) override;
    // Pushes the fields into the material and asks for a new mesh.
    void _Refresh();

    // Gives the widget its own material and its canvas the uv2 and uv3 channels.
    void Start() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void ProcessTriangles(std::vector<engine::UIVertex>& list) const;

    // One working list for every instance, reused on each rebuild.
    static inline std::vector<engine::UIVertex> m_VetexList;
};

}  // namespace game
