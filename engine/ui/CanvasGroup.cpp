/*
 * Answers what alpha applies to an object and whether it may be interacted with, by walking from
 * the object up through its parents and combining the enabled groups met. CanvasGroupChain gives
 * the interaction answer from a stored list of groups, which Refresh rebuilds when the asked
 * object or the hierarchy version differs from last time.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Field.h"
#include "engine/scene/Lifecycle.h"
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
        // Tested after the whole object is done, so sibling groups still count: alphas 0.5
        // (ignoring parents) and 0.8 on one object give 0.4.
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

void CanvasGroupChain::Refresh(const SceneObject* object) {
    uint64_t version = Lifecycle::Instance().HierarchyVersion();
    if (object == object_ && version == version_) return;
    entries_.clear();
    // Disabled groups are stored too. Enabled and interactable are read at each query, so toggling
    // them needs no refresh.
    for (const SceneObject* o = object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && !g->IsDestroying())
                entries_.push_back({g, o});
    object_ = object;
    version_ = version;
}

bool CanvasGroupChain::AllowsInteraction(const SceneObject* object) {
    Refresh(object);
    const SceneObject* current = nullptr;
    bool stop = false;
    for (const Entry& e : entries_) {
        if (e.owner != current) {
            // The list is flat, so a change of owner marks the step to a parent.
            if (stop) break;
            current = e.owner;
        }
        if (!e.group->Enabled()) continue;
        if (!e.group->interactable) return false;
        stop = stop || e.group->ignoreParentGroups;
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
