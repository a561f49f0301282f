#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// One vertex of a UI mesh, in the widget's local space.
struct UIVertex {
    Vector3 position{};
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color color = Color::White();
    Vector2 uv0{};
    Vector2 uv1{};
    Vector2 uv2{};
    Vector2 uv3{};

    bool operator==(const UIVertex&) const = default;
};

// An indexed triangle list.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;  // three per triangle

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Builds a widget's mesh: vertices and triangles of three vertex indices.
class VertexHelper {
public:
    void Clear();
    int CurrentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

    void AddVert(const UIVertex& vertex);
    void AddVert(Vector3 position, Color color, Vector2 uv0);
    void AddVert(Vector3 position, Color color, Vector2 uv0, Vector2 uv1, Vector2 uv2, Vector2 uv3,
                 Vector3 normal, Vector4 tangent);
    // Indices out of range throw std::out_of_range when the mesh is read (FillMesh).
    void AddTriangle(int a, int b, int c);
    // Two triangles (0,1,2) and (2,3,0) over the four vertices.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);

    // The triangles expanded to three vertices each.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces the mesh with a triangle list (three vertices a triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    // Throws std::out_of_range when a triangle names a vertex that does not exist.
    void FillMesh(UIMesh& mesh) const;
    const UIMesh& Mesh() const { return mesh_; }

private:
    UIMesh mesh_;
};

}  // namespace engine
