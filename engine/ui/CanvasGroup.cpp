#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float a = 1;
    for (const SceneObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            a *= g->alpha;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

void CanvasGroup::Describe(FieldVisitor& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
