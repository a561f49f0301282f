#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A vertex on the screen: pixels with the origin at the top-left corner, y down; uv with v = 0 at
// the texture's top row.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// One thing to draw, in order.
struct DrawCommand {
    enum class Kind {
        Clear,     // fill the screen (or the clip) with `color`
        Geometry,  // triangles, textured when `texture` is set
        Text,      // `lines` of runs inside `rect`
        Label,     // a placeholder's name, small, centred in `rect`
    };
    Kind kind = Kind::Geometry;
    Color color;  // Clear: the colour; Text, Label: multiplies the runs' colours
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;  // screen pixels, top-left origin
    Rect rect;                 // Text, Label: the box, top-left origin
    std::string label;
    std::vector<std::vector<RichTextRun>> lines;  // sizes in screen pixels
    float lineHeightScale = 1;                    // Text: line spacing
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string source;  // object name (debugging, tests)
};

// What a frame shows, as a list of commands: for each camera by depth, its clear, its sprites in
// sorting order and the canvases it renders; then the overlay canvases by sorting order. Without any
// camera the screen is cleared to black. Independent of the drawing backend, so it runs headless.
class DrawList {
public:
    static std::vector<DrawCommand> Build(int screenWidth, int screenHeight);

    // The panel colour of a placeholder sprite: a hue from its name, muted.
    static Color PlaceholderColor(const std::string& name);
    // The sprite's own placeholder colour when its atlas gives one, else the hue of its name.
    static Color PlaceholderColor(const Sprite& sprite);
};

}  // namespace engine
