#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct WindowOptions {
    std::string title = "towergame";
    float scale = 0.5f;      // window pixels per screen pixel
    bool offscreen = false;  // no window: frames are drawn on demand into memory (screenshots)
};

// The program's window: the engine's screen (1080×1920) drawn at `scale` in an SDL window, with the
// mouse as touch (pointer 0, in screen pixels) and Escape as the back key; or, offscreen, the same
// drawing into memory for screenshots. A build without SDL has neither: Open fails with a message.
// Main thread only.
class Window {
public:
    // Built with SDL.
    static bool Supported();
    // A display to open a window on (DISPLAY or WAYLAND_DISPLAY is set).
    static bool DisplayAvailable();

    // Opens the window (drawn every frame in the engine's render phase) or the offscreen surface.
    // False, with the reason in `error`, when that is not possible.
    static bool Open(const WindowOptions& options, std::string* error = nullptr);
    static bool IsOpen();
    static bool IsOffscreen();
    static void Close();

    // Window events into the input queue; closing the window requests the engine to quit.
    static void PollEvents();
    // Draws the current scene (the render hook calls this for an on-screen window).
    static void Present();
    // The full screen as it is now (drawn first when offscreen); none when no window is open.
    static std::shared_ptr<Texture> Capture();
    // Writes Capture() as a PNG. False, with the reason in `error`, on failure.
    static bool Screenshot(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace engine
