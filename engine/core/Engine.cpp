/*
 * Runs the frame as a fixed sequence of calls into the other systems, with hooks run at four
 * points for code that plugs in from outside. Screen size, hooks and the pause and quit flags sit
 * in one static state that has no lock. Tick looks at neither flag, so whoever drives the loop has
 * to check Paused and QuitRequested. Shutdown tears the systems down and resets both flags, but
 * keeps the hooks and the screen size.
 */
#include "engine/core/Engine.h"

#include <map>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
struct Hook {
    int id;
    Engine::Phase phase;
    std::function<void()> fn;
};

struct State {
    int width = 1080;
    int height = 1920;
    std::vector<Hook> hooks;
    int nextHook = 1;
    bool paused = false;
    bool quit = false;
};

State& S() {
    static State s;
    return s;
}

// Hooks of one phase run in the order they were added.
void RunHooks(Engine::Phase phase) {
    auto& hooks = S().hooks;
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase) hooks[i].fn();
}
}  // namespace

void Engine::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}
int Engine::ScreenWidth() {
    return S().width;
}
int Engine::ScreenHeight() {
    return S().height;
}

void Engine::Tick(float dt) {
    Lifecycle& life = Lifecycle::Instance();
    RoutineScheduler& routines = RoutineScheduler::Instance();
    // Comes first because posted tasks compare their due time with the real time advanced here,
    // and the updates below read the new delta.
    Time::BeginFrame(dt);
    Settings::BeginFrame();
    MainThread::RunPending();
    WebRequest::PollAll();
    RunHooks(Phase::Network);
    Resources::Poll();
    RunHooks(Phase::Input);
    life.RunStart();
    life.RunUpdate(Time::DeltaTime());
    routines.RunTimed();
    RunHooks(Phase::Tweens);
    life.RunLateUpdate(Time::DeltaTime());
    routines.RunEndOfFrame();
    life.RunDestruction();
    SceneManager::ProcessLoads();
    Settings::FrameCommit();
    RunHooks(Phase::Render);
}

int Engine::AddHook(Phase phase, std::function<void()> fn) {
    int id = S().nextHook++;
    S().hooks.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(S().hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::SetPaused(bool paused) {
    // Without this, repeating the same state would broadcast the pause event again.
    if (S().paused == paused) return;
    // Set before the broadcast, so a component that asks Paused() in its handler gets the new
    // state.
    S().paused = paused;
    Lifecycle::Instance().Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
    if (paused) Settings::Save();
}

bool Engine::Paused() {
    return S().paused;
}

void Engine::SetFocus(bool focused) {
    Lifecycle::Instance().Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    Lifecycle::Instance().Broadcast([](Component& c) { c.OnApplicationQuit(); });
    // Saved after the broadcast, once the components have had their quit event.
    Settings::Save();
    S().quit = true;
}

bool Engine::QuitRequested() {
    return S().quit;
}
// Raises the flag alone; the quit event and the save happen in Quit.
void Engine::RequestQuit() {
    S().quit = true;
}

void Engine::Shutdown() {
    SceneManager::UnloadAll();
    Lifecycle::Instance().RunDestruction();
    RoutineScheduler::Instance().Clear();
    TweenManager::Clear();
    Resources::UnloadAll();
    WebRequest::AbortAll();
    // Cleared late, so tasks posted by the teardown above are dropped too.
    MainThread::Clear();
    S().paused = false;
    S().quit = false;
}

}  // namespace engine
