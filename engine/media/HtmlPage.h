#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/RichText.h"

namespace engine {

// A piece of text in one style; `link` is the address of the link it belongs to (empty when none).
struct HtmlSpan {
    std::string text;  // may hold '\n' (a <br>)
    bool bold = false;
    bool italic = false;
    std::string link;
};

// A heading (level 1 to 6), a paragraph-like block, or a list item, with its text in spans.
struct HtmlBlock {
    enum class Kind { Heading, Paragraph, ListItem };
    Kind kind = Kind::Paragraph;
    int level = 0;
    std::vector<HtmlSpan> spans;
};

// The readable text of an HTML document, parsed with gumbo (which mends malformed markup as browsers
// do): the title, and the body's blocks in order with white space collapsed. Scripts, styles and other
// invisible elements are left out.
struct HtmlPage {
    std::string title;
    std::vector<HtmlBlock> blocks;

    static HtmlPage Parse(std::string_view html);
    // One block a line, spans joined.
    std::string PlainText() const;
};

// A page laid out for a width in screen pixels: each block's lines of runs (sizes in pixels) and its
// top below the start of the content. Link runs are coloured `linkColor`.
struct HtmlLayout {
    struct Block {
        float top = 0;
        float height = 0;
        std::vector<std::vector<RichTextRun>> lines;
    };
    std::vector<Block> blocks;
    float height = 0;  // of the whole content, padding included

    static constexpr float kPadding = 40;
    static constexpr float kBodySize = 40;
    static constexpr float kLineSpacing = 1.2f;
    static Color TextColor() { return {0.13f, 0.13f, 0.13f, 1}; }
    static Color LinkColor() { return {0.1f, 0.37f, 0.82f, 1}; }

    static HtmlLayout Build(const HtmlPage& page, float width);
};

}  // namespace engine
