#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws the commands of a frame (DrawList) somewhere.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const std::vector<DrawCommand>& commands) = 0;
    // The last frame's pixels (RGBA, rows top to bottom); none when nothing is drawn.
    virtual std::shared_ptr<Texture> Capture() = 0;
};

// The renderer of the headless program: draws nothing.
class HeadlessRenderer final : public Renderer {
public:
    void Draw(const std::vector<DrawCommand>&) override {}
    std::shared_ptr<Texture> Capture() override { return nullptr; }
};

}  // namespace engine
