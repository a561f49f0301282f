#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Material.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class IPointerCamera;

// Base of every drawn UI widget: colour, raycast target, material and the mesh. A subclass fills its
// vertices and triangles in OnPopulateMesh; then every enabled mesh effect (BaseMeshEffect) on the same
// object may rewrite them, in component order. The mesh is rebuilt when it is read after
// SetVerticesDirty, after a change of a property that shapes it, or when the rectangle changed.
// An object with a Graphic is a drawn widget.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The material set on the widget, else the shared default ("UI/Default").
    std::shared_ptr<Material> GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasCustomMaterial() const { return static_cast<bool>(material_); }
    static const std::shared_ptr<Material>& DefaultMaterial();

    // Tint and alpha of the widget's renderer, multiplied with its colour when drawn; used by button
    // transitions and toggle marks so the widget's own colour stays as set.
    Color RendererColor() const { return rendererColor_; }
    void SetRendererColor(Color color) { rendererColor_ = color; }
    float RendererAlpha() const { return rendererColor_.a; }
    void SetRendererAlpha(float alpha) { rendererColor_.a = alpha; }

    RectTransform* GetRectTransform() const;
    // The nearest active, enabled canvas at or above the widget; none outside a canvas.
    Canvas* GetCanvas() const;
    // The widget's rectangle in local space.
    Rect GetPixelAdjustedRect() const;

    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() { ++materialVersion_; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    bool VerticesDirty() const { return verticesDirty_; }

    // The final mesh in local space (after the mesh effects); rebuilt first when needed.
    const UIMesh& GetMesh();
    // How many times the mesh was built (for tests and caches).
    int RebuildCount() const { return rebuildCount_; }

    // True when the screen point hits this widget: inside its rectangle and accepted by every raycast
    // filter on it and its parents (up to a canvas that overrides sorting).
    virtual bool Raycast(Vector2 screenPoint, const IPointerCamera* eventCamera) const;

    // Sizes the rectangle to the content (sprite or text); nothing for a plain graphic.
    virtual void SetNativeSize() {}

    void Describe(FieldVisitor& v) override;
    void OnEnable() override { SetAllDirty(); }

protected:
    // Fills the mesh; the default is a quad over the rectangle in the widget's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;

private:
    void Rebuild();

    Color rendererColor_ = Color::White();
    bool verticesDirty_ = true;
    UIMesh mesh_;
    Rect lastRect_{};
    int rebuildCount_ = 0;
    int materialVersion_ = 0;
};

// A component that rewrites the mesh of the Graphic on its object each time it is rebuilt.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // The graphic on the same object, or none.
    Graphic* GetGraphic() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
