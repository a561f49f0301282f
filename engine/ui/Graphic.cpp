/*
 * Keeps a widget's mesh up to date on demand and decides whether a screen point hits the widget.
 * Setters and mesh effects just raise a dirty flag; GetMesh does the work when the mesh is read,
 * running OnPopulateMesh, then the effects, then storing the result. Raycast is separate from the
 * mesh: it tests the rectangle and then asks the filters up the hierarchy.
 */
#include "engine/ui/Graphic.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color_ == color) return;
    color_ = color;
    // The colour is baked into the vertices, so a new one needs a rebuild.
    SetVerticesDirty();
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Material> m = Material::Create("UI/Default");
    return m;
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
    return material_ ? material_ : DefaultMaterial();
}

// Null goes back to the shared default. The mesh does not depend on the material, so just the
// material version moves.
void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    return Owner() ? Owner()->GetRectTransform() : nullptr;
}

Canvas* Graphic::GetCanvas() const {
    return FindCanvas(Owner());
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = GetRectTransform();
    return rt ? rt->GetRect() : Rect{};
}

const UIMesh& Graphic::GetMesh() {
    Rect r = GetPixelAdjustedRect();
    // The rectangle is compared at each read, so a resize is picked up without anyone marking the
    // widget dirty.
    if (verticesDirty_ || r != lastRect_) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    // Cleared before the build: a mesh that fails stays empty until the next change instead of
    // failing again at each read, and a dirty mark set during the build survives it.
    verticesDirty_ = false;
    lastRect_ = GetPixelAdjustedRect();
    ++rebuildCount_;
    VertexHelper vh;
    try {
        OnPopulateMesh(vh);
        if (Owner()) {
            std::vector<Ref<BaseMeshEffect>> effects;
            for (auto* e : Owner()->GetComponents<BaseMeshEffect>()) effects.emplace_back(e);
            // Enabled is tested just before each effect runs, so one switched off by an earlier
            // effect is skipped.
            for (auto& e : effects)
                if (e && e->Enabled()) e->ModifyMesh(vh);
        }
        vh.FillMesh(mesh_);
    } catch (const std::exception& e) {
        Log::Error("UI mesh of '" + Name() + "' failed: " + e.what());
        mesh_ = {};
    }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    UIVertex quad[4];
    Vector2 pos[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = pos[i];
        quad[i].color = color_;
        quad[i].uv0 = uv[i];
    }
    vh.AddUIVertexQuad(quad);
}

bool Graphic::Raycast(Vector2 screenPoint, const IPointerCamera* eventCamera) const {
    if (!IsActiveAndEnabled()) return false;
    RectTransform* rt = GetRectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera))
        return false;
    bool ignoreParentGroups = false;
    bool continueTraversal = true;
    for (SceneObject* o = Owner(); o && continueTraversal; o = o->Parent()) {
        for (auto& comp : o->Components()) {
            Component* c = comp.get();
            // An overriding canvas ends the walk after its own object; the remaining components
            // there are still asked.
            if (auto* canvas = dynamic_cast<Canvas*>(c);
                canvas && canvas->Enabled() && canvas->overrideSorting)
                continueTraversal = false;
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (!filter || !c->IsActiveAndEnabled()) continue;
            bool valid = true;
            if (auto* group = dynamic_cast<const CanvasGroup*>(c)) {
                // The first group that ignores its parents is still asked itself, but groups after
                // it are not. Other kinds of filter further up keep their say.
                if (!ignoreParentGroups && group->ignoreParentGroups) {
                    ignoreParentGroups = true;
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                } else if (!ignoreParentGroups) {
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                }
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid) return false;
        }
    }
    return true;
}

void Graphic::Describe(FieldVisitor& v) {
    v("color", color_);
    v("raycastTarget", raycastTarget_);
    v("material", material_);
}

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable() {
    if (auto* g = GetGraphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    // The next read then builds the mesh without this effect.
    if (auto* g = GetGraphic()) g->SetVerticesDirty();
}

}  // namespace engine
