#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class SceneObject;

// Alpha, interaction and raycast blocking for an object and its children. Groups combine up the
// hierarchy (alphas multiply, any false flag wins) until a group that ignores its parents.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2 screenPoint, const IPointerCamera* eventCamera) const override {
        return blocksRaycasts;
    }

    // The product of the enabled groups' alphas at and above the object.
    static float EffectiveAlpha(const SceneObject* object);
    // False when an enabled group at or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject* object);

    void Describe(FieldVisitor& v) override;
};

// The groups at and above one object, found again only when the hierarchy changed: the same answers
// as CanvasGroup's static checks, for objects that ask every frame.
class CanvasGroupChain {
public:
    bool AllowsInteraction(const SceneObject* object);

private:
    struct Entry {
        const CanvasGroup* group;
        const SceneObject* owner;
    };
    void Refresh(const SceneObject* object);

    std::vector<Entry> entries_;
    const SceneObject* object_ = nullptr;
    uint64_t version_ = 0;
};

}  // namespace engine
