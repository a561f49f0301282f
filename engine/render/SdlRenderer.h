#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace engine {

// Draws frames with an SDL renderer (a window's, or a software renderer on a surface): textured and
// plain triangles, clip rectangles, and text with a TrueType font through SDL_ttf. Textures are made
// once per picture and dropped when the picture is gone; text is cached per string, size and style.
// Only built with SDL (SdlRenderer.SDL.cpp).
class SdlRenderer final : public Renderer {
public:
    // Does not own `renderer`. `fontPath` empty: the configuration's "render.font", else WenQuanYi
    // Micro Hei; without a usable font, text is not drawn (logged once).
    SdlRenderer(SDL_Renderer* renderer, int width, int height, std::string fontPath = {});
    ~SdlRenderer() override;

    void Draw(const std::vector<DrawCommand>& commands) override;
    // Reads the renderer's current target.
    std::shared_ptr<Texture> Capture() override;
    bool HasFont() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
