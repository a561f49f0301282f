/*
 * Builds and edits the tree of scene objects and keeps each object's effective active flag in step
 * with it. A parent's child list or a scene's root list owns each object; the pointers handed out
 * do not. Moves between lists go through DetachFromOwner() and then AttachTo(), which also
 * recomputes the flags but runs no hooks. Methods that can change the effective state ask
 * Lifecycle for the hooks afterwards, once links and flags are final.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// The transform is the first component pushed, so it sits in slot 0; AddComponent() relies on that
// when it swaps transforms. rectTransform_ stays null for a plain Transform.
SceneObject::SceneObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Component> t;
    if (rect) {
        t = std::make_unique<RectTransform>();
    } else {
        t = std::make_unique<Transform>();
    }
    t->owner_ = this;
    transform_ = static_cast<Transform*>(t.get());
    rectTransform_ = dynamic_cast<RectTransform*>(transform_);
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Children and components go first, so their handles read empty before ours.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return CreateWith(std::move(name), false, parent);
}

SceneObject* SceneObject::CreateUI(std::string name, SceneObject* parent) {
    return CreateWith(std::move(name), true, parent);
}

SceneObject* SceneObject::CreateWith(std::string name, bool rect, SceneObject* parent) {
    std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name), rect));
    SceneObject* raw = obj.get();
    raw->AttachTo(parent, parent ? parent->scene_ : SceneManager::ActiveScene(), std::move(obj),
                  kLastSibling);
    // Activation comes after attaching, so hooks already see the parent, the scene and the final
    // flags. Under an inactive parent no hook runs here.
    if (raw->activeInHierarchy_) Lifecycle::Instance().RunActivation(raw);
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    bool now = active && parentActive;
    // Under an inactive parent only activeSelf_ changes: the effective state is false before and
    // after, so no flags are walked and no hooks run.
    if (now == activeInHierarchy_) return;
    Lifecycle::Instance().MarkStateChanged();
    // Flags for the whole subtree first, then the hooks.
    std::function<void(SceneObject*)> mark = [&](SceneObject* o) {
        o->activeInHierarchy_ = now && o->activeSelf_;
        if (!o->activeInHierarchy_ && now) return;
        for (auto& c : o->children_) {
            if (c->activeSelf_) mark(c.get());
        }
    };
    activeInHierarchy_ = now;
    // A child with its own flag off is inactive in the hierarchy both before and after, so its
    // whole subtree can be skipped.
    for (auto& c : children_)
        if (c->activeSelf_) mark(c.get());
    // While building_ is set only the flags change, and no hooks run from here.
    if (building_) return;
    if (now) {
        Lifecycle::Instance().RunActivation(this);
    } else {
        Lifecycle::Instance().RunDeactivation(this);
    }
}

// An object counts as a child of itself. SetParent() needs this to refuse making an object its own
// parent.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index].get();
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    // Out-of-range values are pulled in: in a list of three, 99 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index is the final position, counted after the removal. Moving A to 2 in A, B, C leaves
    // B, C, and inserting at 2 gives B, C, A.
    list.insert(list.begin() + index, std::move(self));
    Lifecycle::Instance().MarkStructureDirty();
}

// Hands ownership to the caller, who must keep the result or the object is deleted. parent_ and
// scene_ still name the old place until AttachTo() runs. The object must be in its owner's list,
// since the search result is used unchecked.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    Lifecycle::Instance().MarkStructureDirty();
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void SceneObject::AttachTo(SceneObject* parent, Scene* scene, std::unique_ptr<SceneObject> self, int index) {
    parent_ = parent;
    SetSceneRecursive(scene);
    auto& list = parent ? parent->children_ : scene->roots_;
    // The upper bound is the size itself, one past the last element, so a larger index appends.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    // A root has no parent to switch it off, so its effective state is just its own flag.
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    std::function<void(SceneObject*, bool)> mark = [&](SceneObject* o, bool up) {
        o->activeInHierarchy_ = up && o->activeSelf_;
        for (auto& c : o->children_) mark(c.get(), o->activeInHierarchy_);
    };
    mark(this, parentActive);
    Lifecycle::Instance().MarkStructureDirty();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // Passing null for an object that is already a root is not a no-op: it goes on and becomes the
    // last root of its scene.
    if (parent == parent_ && parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: cannot move '" + name_ + "' under its own descendant");
        return;
    }
    // The world pose is read before the move, because afterwards it would be worked out against
    // the new parent. Only position and rotation are restored below; world scale is not, and
    // objects with a RectTransform keep their local values.
    Vector3 worldPos = transform_->Position();
    Vector3 worldEuler = transform_->EulerAngles();
    bool wasActive = activeInHierarchy_;
    Scene* scene = parent ? parent->scene_ : scene_;
    auto self = DetachFromOwner();
    AttachTo(parent, scene, std::move(self), kLastSibling);
    if (worldPositionStays && !GetRectTransform()) {
        transform_->SetPosition(worldPos);
        transform_->SetEulerAngles(worldEuler);
    }
    if (building_) return;
    // Hooks run only when the effective state flipped. A move between two active parents triggers
    // neither call.
    if (!wasActive && activeInHierarchy_) Lifecycle::Instance().RunActivation(this);
    if (wasActive && !activeInHierarchy_) Lifecycle::Instance().RunDeactivation(this);
}

// Takes one path segment per round: "A/B" looks for A among the children, then for B under it. The
// first child with a matching name is followed without going back to later ones of the same name.
// Inactive children are found too, and an empty path gives the object itself.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : cur->children_) {
            if (c->name_ == part && !c->IsDestroying()) {
                next = c.get();
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

namespace {
SceneObject* FindActiveByName(SceneObject* o, std::string_view name) {
    // Nothing below an inactive object can be active in the hierarchy, so the whole subtree is
    // left out.
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return nullptr;
    if (o->Name() == name) return o;
    for (int i = 0; i < o->ChildCount(); ++i)
        if (auto* f = FindActiveByName(o->Child(i), name)) return f;
    return nullptr;
}
void CollectTagged(SceneObject* o, std::string_view tag, std::vector<SceneObject*>& out) {
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return;
    if (o->Tag() == tag) out.push_back(o);
    for (int i = 0; i < o->ChildCount(); ++i) CollectTagged(o->Child(i), tag, out);
}
}  // namespace

SceneObject* SceneObject::Find(std::string_view name) {
    // A path with '/' names a root and then children, as in "Canvas/Dialogs".
    size_t slash = name.find('/');
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            SceneObject* root = scene->Root(i);
            if (slash != std::string_view::npos) {
                if (root->Name() == name.substr(0, slash) && root->ActiveInHierarchy()) {
                    auto* f = root->FindChild(name.substr(slash + 1));
                    // An inactive match does not end the search; the remaining roots and scenes
                    // are still tried.
                    if (f && f->ActiveInHierarchy()) return f;
                }
            } else if (auto* f = FindActiveByName(root, name)) {
                return f;
            }
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (int i = 0; i < scene->RootCount(); ++i) CollectTagged(scene->Root(i), tag, out);
    return out;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    if (auto* t = dynamic_cast<Transform*>(c)) {
        // A new transform replaces the current one (a RectTransform for UI).
        Transform* old = transform_;
        // The local pose must be copied before slot 0 is assigned below, because that assignment
        // deletes the old transform.
        t->SetLocalPosition(old->LocalPosition());
        t->SetLocalEulerAngles(old->LocalEulerAngles());
        t->SetLocalScale(old->LocalScale());
        components_[0] = std::move(component);
        transform_ = t;
        rectTransform_ = dynamic_cast<RectTransform*>(t);
        Lifecycle::Instance().MarkStateChanged();
        return c;
    }
    components_.push_back(std::move(component));
    Lifecycle::Instance().MarkStructureDirty();
    // During building, the component is added without its activation hooks.
    if (activeInHierarchy_ && !building_) Lifecycle::Instance().ActivateComponent(c);
    return c;
}

void SceneObject::Destroy(Object* object) {
    if (object) Lifecycle::Instance().QueueDestroy(object);
}

void SceneObject::DestroyImmediate(Object* object) {
    if (object) Lifecycle::Instance().DestroyNow(object);
}

// Works on the object with its whole subtree. No activation hooks are needed, since a root's
// effective state does not depend on which scene holds it.
void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    if (object->parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->name_ + "'");
        return;
    }
    Scene* persistent = SceneManager::PersistentScene();
    if (object->scene_ == persistent) return;
    auto self = object->DetachFromOwner();
    object->AttachTo(nullptr, persistent, std::move(self), kLastSibling);
}

}  // namespace engine
