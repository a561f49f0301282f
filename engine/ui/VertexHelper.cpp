/*
 * Collects vertices and triangle indices in a single mesh, which can then be copied out, expanded
 * into a flat vertex stream or edited vertex by vertex. Triangles refer to vertices by position in
 * the vertex list, so the quad and stream calls offset their indices by the count held before they
 * add anything. AddTriangle stores indices unchecked, which lets triangles be added before their
 * vertices; the readers deal with bad ones.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>
#include <string>

namespace engine {

void VertexHelper::Clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    mesh_.vertices.push_back(vertex);
}

void VertexHelper::AddVert(Vector3 position, Color color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    mesh_.vertices.push_back(v);
}

void VertexHelper::AddVert(Vector3 position, Color color, Vector2 uv0, Vector2 uv1, Vector2 uv2, Vector2 uv3,
                           Vector3 normal, Vector4 tangent) {
    mesh_.vertices.push_back({position, normal, tangent, color, uv0, uv1, uv2, uv3});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Must be taken before the vertices are added, since the count grows with them. With 4
    // vertices already held, the triangles become (4,5,6) and (6,7,4).
    int start = CurrentVertCount();
    for (const auto& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(mesh_.indices.size());
    int n = CurrentVertCount();
    // A bad index yields a default vertex instead of being dropped, so the stream keeps three
    // entries per triangle.
    for (int i : mesh_.indices) stream.push_back(i >= 0 && i < n ? mesh_.vertices[i] : UIVertex{});
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    int start = CurrentVertCount();
    for (const auto& v : stream) mesh_.vertices.push_back(v);
    // Rounds down to whole triangles: 7 vertices give 6 indices, and the seventh is stored but
    // unused by these triangles.
    int count = static_cast<int>(stream.size()) / 3 * 3;
    for (int i = 0; i < count; ++i) mesh_.indices.push_back(start + i);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index < 0 || index >= CurrentVertCount())
        throw std::out_of_range("VertexHelper: no vertex " + std::to_string(index));
    vertex = mesh_.vertices[index];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index < 0 || index >= CurrentVertCount())
        throw std::out_of_range("VertexHelper: no vertex " + std::to_string(index));
    mesh_.vertices[index] = vertex;
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
    int n = CurrentVertCount();
    // Every index is checked before the assignment, so a throw leaves the caller's mesh untouched.
    for (int i : mesh_.indices)
        if (i < 0 || i >= n)
            throw std::out_of_range("VertexHelper: a triangle names vertex " + std::to_string(i) + " of " +
                                    std::to_string(n));
    mesh = mesh_;
}

}  // namespace engine
