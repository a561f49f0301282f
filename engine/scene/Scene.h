#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: an ordered list of root objects. The persistent scene holds the objects marked
// DontDestroyOnLoad.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false)
        : name_(std::move(name)), persistent_(persistent) {}
    ~Scene();

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject* Root(int index) const { return roots_[index].get(); }
    std::vector<SceneObject*> Roots() const;

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class SceneManager;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
