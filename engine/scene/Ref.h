#pragma once

#include <concepts>
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

// Weak handle to a scene object or component; reads empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) link_ = static_cast<const Object*>(object)->Link();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : link_(other.LinkPtr()) {}

    T* Get() const {
        if (!link_ || !link_->object) return nullptr;
        return static_cast<T*>(link_->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Downcast; empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() { link_.reset(); }

    const std::shared_ptr<ObjectLink>& LinkPtr() const { return link_; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    std::shared_ptr<ObjectLink> link_;
};

}  // namespace engine
