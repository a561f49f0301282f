#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
struct TemplateExtras;

// A node of the scene tree: name, tag, active flag, parent, ordered children, components and a
// transform (a RectTransform for UI). Owned by its parent, or by its scene when it is a root.
class SceneObject final : public Object {
public:
    // A new active object, a root of the active scene when no parent is given.
    static SceneObject* Create(std::string name = "GameObject", SceneObject* parent = nullptr);
    // The same with a RectTransform.
    static SceneObject* CreateUI(std::string name = "GameObject", SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene* GetScene() const { return scene_; }
    SceneObject* Parent() const { return parent_; }
    // Moves under `parent` (nullptr: a root of this object's scene), last among its siblings.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const SceneObject* ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(kLastSibling); }
    // A sibling index past every real one: the end of the list.
    static constexpr int kLastSibling = 1 << 30;
    // A '/'-joined path of child names below this object; inactive children too.
    SceneObject* FindChild(std::string_view path) const;

    // An active object of that name anywhere in the loaded scenes (roots and descendants).
    static SceneObject* Find(std::string_view name);
    // Every active object with this tag.
    static std::vector<SceneObject*> FindWithTag(std::string_view tag);

    Transform* GetTransform() const { return transform_; }
    RectTransform* GetRectTransform() const { return rectTransform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    template <class T, class... Args>
    T* GetOrAddComponent(Args&&... args) {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>(std::forward<Args>(args)...);
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Destruction takes effect at the end of the current frame.
    static void Destroy(Object* object);
    static void Destroy(const Ref<SceneObject>& object) { Destroy(object.Get()); }
    // At once (tests and teardown).
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(SceneObject* object);

    // A copy of a live object and its children, with the current values of every described field;
    // references inside the copied tree point to the copies.
    static SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class TemplateInstantiator;
    SceneObject(std::string name, bool rect);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    static SceneObject* CreateWith(std::string name, bool rect, SceneObject* parent);
    std::unique_ptr<SceneObject> DetachFromOwner();
    void AttachTo(SceneObject* parent, Scene* scene, std::unique_ptr<SceneObject> self, int index);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;  // under construction by a template: lifecycle hooks wait
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;          // always components_[0]
    RectTransform* rectTransform_ = nullptr;  // transform_ when it is a RectTransform
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const TemplateExtras> extras_;  // template keys handled by modules, kept for copies
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
