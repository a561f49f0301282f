#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Scene;
class Template;

// An asynchronous scene load: progress rises over later frames and stops at 0.9 until activation is
// allowed; the scene then replaces the active one at the end of that frame.
class SceneLoadOperation : public AsyncOperation {
public:
    const std::string& SceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    std::shared_ptr<Template> template_;
    int framesWaited_ = 0;
};

// Scenes are templates under assets/Scenes/. Loading a scene destroys every object not marked persistent.
class SceneManager {
public:
    // Never none: an empty "Untitled" scene until one loads.
    static Scene* ActiveScene();
    static Scene* PersistentScene();
    // The active scene, then the persistent one.
    static const std::vector<Scene*>& LoadedScenes();

    static bool Exists(const std::string& name);
    // Takes effect at the end of the current frame.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // At once (program start, tests). Throws TemplateError for a missing or malformed scene.
    static void LoadSceneNow(const std::string& name);

    // Frame step after destruction: advances async loads and performs pending switches.
    static void ProcessLoads();
    // Destroys every scene, the persistent one too (shutdown, tests).
    static void UnloadAll();

private:
    static void Activate(const std::string& name, const std::shared_ptr<Template>& tmpl);
};

}  // namespace engine
