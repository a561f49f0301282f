#pragma once

#include <memory>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct ObjectLink {
    Object* object = nullptr;
};

// Base of scene objects and components: anything a weak handle (Ref) can point to.
class Object {
public:
    Object() : link_(std::make_shared<ObjectLink>(ObjectLink{this})) {}
    virtual ~Object() { link_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destruction has taken effect (handles read empty from then on).
    bool IsAlive() const { return link_->object != nullptr; }
    // True between Destroy() and the end of the frame that carries it out.
    bool IsDestroying() const { return destroying_; }

    const std::shared_ptr<ObjectLink>& Link() const { return link_; }

protected:
    void Unlink() { link_->object = nullptr; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Lifecycle;
    std::shared_ptr<ObjectLink> link_;
    bool destroying_ = false;
};

}  // namespace engine
