#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace test {

// The screen as the window draws it (offscreen), or none in a build without SDL.
inline std::shared_ptr<engine::Texture> OffscreenScreenshot() {
    if (!engine::Window::Supported()) return nullptr;
    engine::WindowOptions options;
    options.offscreen = true;
    std::string error;
    if (!engine::Window::Open(options, &error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    auto shot = engine::Window::Capture();
    engine::Window::Close();
    return shot;
}

}  // namespace test
