#pragma once

#include <memory>
#include <string>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {

// What Window needs of a platform: the SDL one lives in Window.SDL.cpp.
class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    virtual void PollEvents() = 0;
    // Draws the scene's draw list and shows it (on-screen) or keeps it (offscreen).
    virtual void Present(const std::vector<DrawCommand>& commands) = 0;
    virtual std::shared_ptr<Texture> Capture() = 0;
    virtual bool Offscreen() const = 0;
};

}  // namespace engine

// The SDL backend's window, in the module "engine_sdl" (engine/io/Module.h); the caller owns it. None,
// with the reason in `error`, when no window can be made.
extern "C" engine::WindowBackend* EngineSdlWindowBackend(const engine::WindowOptions& options,
                                                         int screenWidth, int screenHeight,
                                                         std::string& error);
