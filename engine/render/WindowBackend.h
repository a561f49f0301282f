#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {

// What Window needs of a platform: the SDL one lives in Window.SDL.cpp.
class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    virtual void PollEvents() = 0;
    // Draws the scene at the screen's size and shows it (on-screen) or keeps it (offscreen).
    virtual void Present() = 0;
    virtual std::shared_ptr<Texture> Capture() = 0;
    virtual bool Offscreen() const = 0;
};

// None, with the reason in `error`, when no window can be made.
std::unique_ptr<WindowBackend> CreateSdlWindowBackend(const WindowOptions& options, int screenWidth,
                                                      int screenHeight, std::string& error);

}  // namespace engine
