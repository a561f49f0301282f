#pragma once

#include <functional>
#include <string>

namespace engine {

// The frame loop. One Tick runs, in order: the main-thread queue (and web requests and async resource
// loads), input, Start, Update, timed routines, tweens, LateUpdate, end-of-frame routines, destruction
// and scene switches, the stored-settings hand-off, and rendering.
class Engine {
public:
    enum class Phase { Network, Input, Tweens, Render };

    // Screen size in pixels (the headless screen is 1080×1920).
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

    // One frame of `dt` seconds (unscaled).
    static void Tick(float dt);

    // Systems outside the core plug into their phase. Returns an id for RemoveHook.
    static int AddHook(Phase phase, std::function<void()> fn);
    static void RemoveHook(int id);

    // Application events, broadcast to every active component; stored settings are saved at pause and quit.
    static void SetPaused(bool paused);
    static bool Paused();
    static void SetFocus(bool focused);
    static void Quit();
    static bool QuitRequested();
    static void RequestQuit();

    // Destroys every scene and routine and clears the engine's queues (between tests, at exit).
    static void Shutdown();
};

}  // namespace engine
