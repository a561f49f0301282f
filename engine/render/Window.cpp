/*
 * Keeps the one open window of the program and passes calls on to its backend, which is looked up
 * by name in the "engine_sdl" module. Open creates the backend and, on screen, hooks Present into
 * the engine's render phase; offscreen there is no hook and Capture draws the frame itself. Close
 * undoes this.
 */
#include "engine/render/Window.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Module.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/ImageDecoder.h"
#include "engine/render/DrawList.h"
#include "engine/render/WindowBackend.h"
#include "engine/world/WebView.h"

namespace engine {

namespace {
struct State {
    std::unique_ptr<WindowBackend> backend;
    int width = 0;  // the screen the backend was made for
    int height = 0;
    // Zero means no hook is registered.
    int renderHook = 0;
};

State& S() {
    static State s;
    return s;
}

void Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
}
}  // namespace

bool Window::Supported() {
#ifdef TOWER_HAVE_SDL
    return true;
#else
    return false;
#endif
}

bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

bool Window::Open(const WindowOptions& options, std::string* error) {
    if (S().backend) {
        Fail(error, "a window is already open");
        return false;
    }
    if (!Supported()) {
        Fail(error, "this build has no SDL: no window and no screenshots");
        return false;
    }
    if (!options.offscreen && !DisplayAvailable()) {
        Fail(error, "no display");
        return false;
    }
    std::string reason;
    // A failed lookup and a failed creation both leave the backend empty, and `reason` is passed
    // to both, so one check below covers them.
    if (auto* create =
            Module::Find<decltype(EngineSdlWindowBackend)>("engine_sdl", "EngineSdlWindowBackend", reason))
        S().backend.reset(create(options, Engine::ScreenWidth(), Engine::ScreenHeight(), reason));
    // Kept from opening time so that draw lists match the size the backend was made with.
    S().width = Engine::ScreenWidth();
    S().height = Engine::ScreenHeight();
    if (!S().backend) {
        Fail(error, reason);
        return false;
    }
    if (!options.offscreen) {
        S().renderHook = Engine::AddHook(Engine::Phase::Render, [] { Present(); });
        WebView::SetLogging(true);
        AudioOutput::Open();  // sound is heard in the window only
    }
    return true;
}

bool Window::IsOpen() {
    return static_cast<bool>(S().backend);
}
bool Window::IsOffscreen() {
    return S().backend && S().backend->Offscreen();
}

void Window::Close() {
    // The hook goes before the backend it draws with.
    if (S().renderHook) Engine::RemoveHook(S().renderHook);
    S().renderHook = 0;
    AudioOutput::Close();
    S().backend.reset();
    WebView::SetLogging(false);
}

void Window::PollEvents() {
    if (S().backend) S().backend->PollEvents();
}

void Window::Present() {
    if (S().backend) S().backend->Present(DrawList::Build(S().width, S().height));
}

std::shared_ptr<Texture> Window::Capture() {
    if (!S().backend) return nullptr;
    // Nothing draws an offscreen window every frame, so the scene is drawn now. On screen, the
    // last presented frame is read.
    if (S().backend->Offscreen()) Present();
    return S().backend->Capture();
}

bool Window::Screenshot(const std::filesystem::path& file, std::string* error) {
    auto shot = Capture();
    if (!shot) {
        // Capture gives null for two reasons, and IsOpen tells them apart.
        Fail(error, IsOpen() ? "cannot read the screen" : "no window is open");
        return false;
    }
    try {
        PngWriter::WriteFile(file.string(), shot->Width(), shot->Height(), shot->Pixels().data());
    } catch (const std::exception& e) {
        Fail(error, e.what());
        return false;
    }
    return true;
}

}  // namespace engine
