#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace game {

// Who added a listener: any object by address. A scene object or component is also watched, so its
// listeners stop being called once it is destroyed.
class ListenerOwner {
public:
    ListenerOwner() = default;
    ListenerOwner(std::nullptr_t) {}
    template <class T>
    ListenerOwner(const T* owner) : key_(static_cast<const void*>(owner)) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (owner) link_ = static_cast<const engine::Object*>(owner)->Link();
        }
    }

    const void* Key() const { return key_; }
    bool IsSet() const { return key_ != nullptr; }
    // True for a watched object that has been destroyed.
    bool IsGone() const { return link_ && !link_->object; }

private:
    const void* key_ = nullptr;
    std::shared_ptr<engine::ObjectLink> link_;
};

}  // namespace game
