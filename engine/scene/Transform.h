#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale relative to the parent. The world composition is planar: rotation about
// z and x/y scale are composed through parents; z positions add up.
class Transform : public Component {
public:
    bool IsTransform() const override { return true; }

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 Position() const;
    void SetPosition(Vector3 world);

    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 world);

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    void SetLocalScale(float uniform) { localScale_ = {uniform, uniform, uniform}; }
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // A '/'-joined path of child names; inactive children are found too.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    void Describe(FieldVisitor& visitor) override;

protected:
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
};

// Layout of a UI element inside its parent's rectangle.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    // Local position follows from the anchors and the parent's rectangle.
    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // Rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

    void Describe(FieldVisitor& visitor) override;

private:
    const RectTransform* ParentRect() const;
    Vector2 AnchorReference() const;
};

}  // namespace engine
