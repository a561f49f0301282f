/*
 * Owns the active and persistent scenes and replaces the active one, at once or from
 * ProcessLoads(). LoadScene() and LoadSceneAsync() only record a request; ProcessLoads() later
 * loads the template and passes it to Activate(), which destroys the old roots, makes a new Scene
 * and instantiates the template into it. They all share one State.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Field.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {
struct State {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", true);
    // Members initialise in declaration order, so this must stay below the two scenes it points
    // to.
    std::vector<Scene*> loaded{active.get(), persistent.get()};
    std::string pendingName;
    bool pending = false;
    std::vector<std::shared_ptr<SceneLoadOperation>> async;
};

State& S() {
    static State s;
    return s;
}

std::string ScenePath(const std::string& name) {
    return "Scenes/" + name;
}

// Callers run this before Activate(), so a missing or malformed scene throws while the old scene
// is still intact.
std::shared_ptr<Template> LoadSceneTemplate(const std::string& name) {
    auto t = Resources::Load<Template>(ScenePath(name));
    if (!t) throw TemplateError("Scene '" + name + "' not found (assets/" + ScenePath(name) + ".json)");
    if (!t->IsScene()) throw TemplateError(ScenePath(name) + ": a scene needs an \"objects\" list");
    return t;
}

// The count is read again each round, so roots added by hooks during destruction go too. The loop
// ends only because DestroyNow() takes the root off the list.
void DestroyRoots(Scene* scene) {
    while (scene->RootCount() > 0) Lifecycle::Instance().DestroyNow(scene->Root(scene->RootCount() - 1));
}
}  // namespace

Scene* SceneManager::ActiveScene() {
    return S().active.get();
}
Scene* SceneManager::PersistentScene() {
    return S().persistent.get();
}
const std::vector<Scene*>& SceneManager::LoadedScenes() {
    return S().loaded;
}

bool SceneManager::Exists(const std::string& name) {
    return Resources::Resolve(ScenePath(name), {".json"}).has_value();
}

// There is a single slot: a second call before ProcessLoads() replaces the first name.
void SceneManager::LoadScene(const std::string& name) {
    S().pendingName = name;
    S().pending = true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    S().async.push_back(op);
    return op;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    Activate(name, LoadSceneTemplate(name));
}

void SceneManager::Activate(const std::string& name, const std::shared_ptr<Template>& tmpl) {
    State& s = S();
    DestroyRoots(s.active.get());
    s.active = std::make_unique<Scene>(name);
    // The list holds raw pointers, so slot 0 must follow each replacement of the active scene or
    // it would dangle.
    s.loaded[0] = s.active.get();
    Lifecycle::Instance().MarkStructureDirty();
    tmpl->InstantiateScene(s.active.get());
}

void SceneManager::ProcessLoads() {
    State& s = S();
    if (s.pending) {
        // Cleared before loading, so a load that throws is not tried again on the next call.
        s.pending = false;
        Activate(s.pendingName, LoadSceneTemplate(s.pendingName));
    }
    if (s.async.empty()) return;
    // Iterates over a copy because the erase below, and hooks run by Activate(), can change the
    // queue. The copy also keeps the operation alive after it is erased.
    auto ops = s.async;
    for (auto& op : ops) {
        if (!op->template_) {
            // First frame: read the scene file.
            op->template_ = LoadSceneTemplate(op->name_);
            op->SetProgress(0.5f);
            continue;
        }
        // One step per call: the first reads the template and sets 0.5, the second sets 0.9, and
        // the third or a later one activates once that is allowed.
        if (op->Progress() < 0.9f) {
            op->SetProgress(0.9f);
            continue;
        }
        if (!op->AllowSceneActivation()) continue;
        std::erase(s.async, op);
        Activate(op->name_, op->template_);
        op->Complete();
    }
}

void SceneManager::UnloadAll() {
    State& s = S();
    DestroyRoots(s.active.get());
    // The persistent Scene itself is kept and only emptied, so slot 1 of the loaded list stays
    // valid.
    DestroyRoots(s.persistent.get());
    s.active = std::make_unique<Scene>("Untitled");
    s.loaded[0] = s.active.get();
    s.pending = false;
    s.async.clear();
    Lifecycle::Instance().MarkStructureDirty();
}

}  // namespace engine
