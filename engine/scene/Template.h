#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Scene;
class FieldReader;

// A tree of objects read from assets/<path>.json: the form of dialogs, prefabs and scenes.
//
// An object: {"name", "active", "tag", "layer", "transform" | "rect", "components": [{"type", fields…}],
// "children": [...], "template": "UI/Other" (nests another template, whose root the other keys then
// override)}. A scene: {"objects": [...]}, whose references start with a root's name.
class Template {
public:
    // Parses the file; none when it is missing; throws TemplateError when it is not valid JSON.
    static std::shared_ptr<Template> LoadAsset(std::string_view path);
    static std::shared_ptr<Template> FromJson(std::string path, nlohmann::json root);

    const std::string& Path() const { return path_; }
    const nlohmann::json& Json() const { return json_; }
    bool IsScene() const { return json_.contains("objects"); }

    // Builds the whole tree under `parent` (a root of the active scene when none), sets every field,
    // resolves every reference, then runs Awake and OnEnable in hierarchy order. Throws TemplateError.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    // For scene files: builds every root object into `scene`.
    void InstantiateScene(Scene* scene) const;

    // Extra object keys handled outside the engine core (e.g. "tweens"); run after references resolve.
    using NodeExtension =
        std::function<void(SceneObject* object, const nlohmann::json& value, FieldReader& reader)>;
    static void RegisterNodeExtension(std::string key, NodeExtension handler);

private:
    std::string path_;
    nlohmann::json json_;
};

}  // namespace engine
