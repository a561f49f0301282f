#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// A piece of text with one style.
struct RichTextRun {
    std::string text;  // may hold '\n'
    float size = 0;
    Color color;
    bool bold = false;
    bool italic = false;
};

// The rich-text markup of Text widgets: <b>, <i>, <color=#rrggbb[aa]> (or a colour name, quotes
// allowed), <size=N> (spaces allowed, "<size= 40>"), and their closing tags. A tag that is not one of
// these, or a closing tag without its opening one, stays in the text as written.
namespace RichText {
std::vector<RichTextRun> Parse(std::string_view text, float size, Color color, bool bold = false,
                               bool italic = false);
// The text without its markup.
std::string Strip(std::string_view text);
}  // namespace RichText

// Approximate text metrics for layout, the same for the headless build and the window: a wide
// (CJK, full-width) character is one font size wide, others 0.55 of it; a line is 1.15 × the largest
// size on it × the line spacing high.
namespace TextMetrics {
float CharWidth(char32_t codePoint, float size);
float LineHeight(float size, float lineSpacing);
// Lines after wrapping at `wrapWidth` (none: only at '\n').
std::vector<std::vector<RichTextRun>> Lines(const std::vector<RichTextRun>& runs,
                                            std::optional<float> wrapWidth);
Vector2 Measure(const std::vector<RichTextRun>& runs, float lineSpacing, std::optional<float> wrapWidth);
}  // namespace TextMetrics

}  // namespace engine
