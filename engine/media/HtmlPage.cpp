/*
 * Turns HTML into a flat list of text blocks and lays these out as wrapped lines. Parse lets gumbo
 * build the tree, and Collector walks it depth first, passing the style down and gathering text
 * into spans of the current block. Block elements flush that block at their start and end, so
 * nesting disappears and document order remains. Build then goes through the blocks from top to
 * bottom, giving each its lines, position and height.
 */
#include "engine/media/HtmlPage.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// The ASCII white space of HTML; a non-breaking space is not included and so is never collapsed.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Elements dropped together with their content. Element deals with the head, and takes the text of
// a title, before it asks here.
bool Skipped(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_HEAD:
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_TEMPLATE:
        case GUMBO_TAG_TITLE:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_OBJECT:
        case GUMBO_TAG_SVG:
        case GUMBO_TAG_MATH:
        case GUMBO_TAG_SELECT:
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_TEXTAREA:
            return true;
        default:
            return false;
    }
}

// Elements that begin and end a block of their own. A rule (HR) has no content, so it only
// separates the text around it.
bool IsBlock(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_P:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
        case GUMBO_TAG_LI:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
        case GUMBO_TAG_DL:
        case GUMBO_TAG_DT:
        case GUMBO_TAG_DD:
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_PRE:
        case GUMBO_TAG_TABLE:
        case GUMBO_TAG_TR:
        case GUMBO_TAG_SECTION:
        case GUMBO_TAG_ARTICLE:
        case GUMBO_TAG_HEADER:
        case GUMBO_TAG_FOOTER:
        case GUMBO_TAG_MAIN:
        case GUMBO_TAG_NAV:
        case GUMBO_TAG_ASIDE:
        case GUMBO_TAG_ADDRESS:
        case GUMBO_TAG_FIGURE:
        case GUMBO_TAG_FIGCAPTION:
        case GUMBO_TAG_FORM:
        case GUMBO_TAG_CENTER:
        case GUMBO_TAG_HR:
        case GUMBO_TAG_BODY:
            return true;
        default:
            return false;
    }
}

int HeadingLevel(GumboTag tag) {
    // Relies on gumbo numbering H1 to H6 consecutively: H3 is two past H1 and gives 3.
    if (tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6) return 1 + static_cast<int>(tag - GUMBO_TAG_H1);
    return 0;
}

// The formatting in force at a point of the tree. Element works on its own copy, so a change
// reaches the element's descendants but not its siblings.
struct Style {
    HtmlBlock::Kind kind = HtmlBlock::Kind::Paragraph;
    int level = 0;
    bool bold = false;
    bool italic = false;
    bool pre = false;
    std::string link;
};

// Walks the parsed tree, collecting text into blocks.
class Collector {
public:
    explicit Collector(HtmlPage& page) : page_(page) {}

    // Comments and other node types fall to the default and add nothing.
    void Visit(const GumboNode* node, Style style) {
        switch (node->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA:
                Append(node->v.text.text, style);
                return;
            case GUMBO_NODE_DOCUMENT:
                Children(node->v.document.children, style);
                return;
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE:
                Element(node, std::move(style));
                return;
            default:
                return;
        }
    }

    void Finish() { Flush(); }

private:
    void Children(const GumboVector& children, const Style& style) {
        for (unsigned i = 0; i < children.length; ++i)
            Visit(static_cast<const GumboNode*>(children.data[i]), style);
    }

    void Element(const GumboNode* node, Style style) {
        const GumboElement& e = node->v.element;
        // Once a title has text, later ones are ignored.
        if (e.tag == GUMBO_TAG_TITLE && page_.title.empty()) {
            for (unsigned i = 0; i < e.children.length; ++i) {
                auto* child = static_cast<const GumboNode*>(e.children.data[i]);
                if (child->type == GUMBO_NODE_TEXT) page_.title += Collapse(child->v.text.text);
            }
        }
        // Must come before the Skipped test, which lists the head too and would lose the title.
        if (e.tag == GUMBO_TAG_HEAD) {
            Children(e.children, style);  // only the title is read from it
            return;
        }
        if (Skipped(e.tag)) return;
        if (e.tag == GUMBO_TAG_BR) {
            AppendBreak(style);
            return;
        }
        switch (e.tag) {
            case GUMBO_TAG_B:
            case GUMBO_TAG_STRONG:
            case GUMBO_TAG_TH:
                style.bold = true;
                break;
            case GUMBO_TAG_I:
            case GUMBO_TAG_EM:
            case GUMBO_TAG_CITE:
                style.italic = true;
                break;
            case GUMBO_TAG_PRE:
                style.pre = true;
                break;
            case GUMBO_TAG_A:
                // An anchor without href is not a link. An empty href becomes "#", since an empty
                // link string means no link in the spans.
                if (const GumboAttribute* href = gumbo_get_attribute(&e.attributes, "href"))
                    style.link = href->value[0] ? href->value : "#";
                break;
            case GUMBO_TAG_TD:
                // Keeps the text of neighbouring cells apart; outside preformatted text, Append
                // drops the space at the start of a line.
                Append(" ", style);
                break;
            default:
                break;
        }
        if (!IsBlock(e.tag)) {
            Children(e.children, style);
            return;
        }
        // Text gathered so far belongs to the enclosing element and is closed off first: a div
        // holding "a", a paragraph "b" and then "c" gives three blocks.
        Flush();
        // A block inside a heading or list item keeps its kind.
        if (int level = HeadingLevel(e.tag); level > 0) {
            style.kind = HtmlBlock::Kind::Heading;
            style.level = level;
        } else if (e.tag == GUMBO_TAG_LI) {
            style.kind = HtmlBlock::Kind::ListItem;
        }
        Children(e.children, style);
        Flush();
    }

    // Reduces each run of white space to one space and drops it at both ends: a space is written
    // only once another character follows it.
    static std::string Collapse(std::string_view text) {
        std::string out;
        bool space = false;
        for (char c : text) {
            if (IsSpace(c)) {
                space = true;
                continue;
            }
            if (space && !out.empty()) out += ' ';
            space = false;
            out += c;
        }
        return out;
    }

    // Returns the span that text of this style goes into, opening a new one when bold, italic or
    // link differs from the last. The first span also fixes the kind and level of the whole block.
    // The reference holds only until spans changes again.
    HtmlSpan& SpanFor(const Style& style) {
        if (current_.spans.empty()) {
            current_.kind = style.kind;
            current_.level = style.level;
        }
        if (current_.spans.empty() || current_.spans.back().bold != style.bold ||
            current_.spans.back().italic != style.italic || current_.spans.back().link != style.link)
            current_.spans.push_back({{}, style.bold, style.italic, style.link});
        return current_.spans.back();
    }

    // Looks back past empty spans to the last character written; a block without text counts as a
    // line start.
    bool AtLineStart() const {
        for (auto it = current_.spans.rbegin(); it != current_.spans.rend(); ++it)
            if (!it->text.empty()) return it->text.back() == ' ' || it->text.back() == '\n';
        return true;
    }

    void Append(std::string_view text, const Style& style) {
        std::string add;
        if (style.pre) {
            add = std::string(text);
        } else {
            // Starting from what is already written collapses white space across spans too: "a "
            // followed by " b" in bold gives "a b", not two spaces.
            bool space = AtLineStart();
            for (char c : text) {
                if (IsSpace(c)) {
                    if (!space) add += ' ';
                    space = true;
                } else {
                    add += c;
                    space = false;
                }
            }
        }
        // Returning before SpanFor keeps mere white space from opening a span and so from deciding
        // the block's kind.
        if (add.empty()) return;
        SpanFor(style).text += add;
    }

    void AppendBreak(const Style& style) {
        // A break before any text of the block is dropped.
        if (current_.spans.empty()) return;
        HtmlSpan& span = SpanFor(style);
        while (!span.text.empty() && span.text.back() == ' ') span.text.pop_back();
        span.text += '\n';
    }

    void Flush() {
        // Trailing spaces and breaks go; spans left empty go.
        while (!current_.spans.empty()) {
            std::string& t = current_.spans.back().text;
            while (!t.empty() && (t.back() == ' ' || t.back() == '\n')) t.pop_back();
            if (!t.empty()) break;
            current_.spans.pop_back();
        }
        if (!current_.spans.empty()) page_.blocks.push_back(std::move(current_));
        // Gives the next block a fresh start, as the old one may have been moved from.
        current_ = {};
    }

    HtmlPage& page_;
    HtmlBlock current_;
};

// Text sizes for heading levels 1 to 6, indexed by level - 1.
constexpr float kHeadingSizes[6] = {64, 54, 48, 44, 42, 40};

}  // namespace

HtmlPage HtmlPage::Parse(std::string_view html) {
    HtmlPage page;
    // The tree must be released with the same options it was parsed with, which the deleter takes
    // care of on each return. The collector copies the text it needs, so the page does not depend
    // on the tree.
    std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()),
        [](GumboOutput* o) { gumbo_destroy_output(&kGumboDefaultOptions, o); });
    if (!output) return page;
    Collector collector(page);
    collector.Visit(output->document, {});
    collector.Finish();
    return page;
}

// One newline separates blocks; list bullets are missing, since Build adds them only for layout.
std::string HtmlPage::PlainText() const {
    std::string out;
    for (const HtmlBlock& block : blocks) {
        if (!out.empty()) out += '\n';
        for (const HtmlSpan& span : block.spans) out += span.text;
    }
    return out;
}

HtmlLayout HtmlLayout::Build(const HtmlPage& page, float width) {
    HtmlLayout layout;
    // Kept at 1 or more, so a width smaller than the padding still gives a positive wrap width.
    float wrap = std::max(1.0f, width - 2 * kPadding);
    float y = kPadding;
    for (const HtmlBlock& block : page.blocks) {
        bool heading = block.kind == HtmlBlock::Kind::Heading;
        // The clamp keeps the index inside the table: level 2 reads entry 1, which is 54.
        float size = heading ? kHeadingSizes[std::clamp(block.level, 1, 6) - 1] : kBodySize;
        std::vector<RichTextRun> runs;
        // The bullet is a run of its own ahead of the text, so it is measured and wrapped along
        // with it.
        if (block.kind == HtmlBlock::Kind::ListItem) runs.push_back({"• ", size, TextColor()});
        for (const HtmlSpan& span : block.spans)
            runs.push_back({span.text, size, span.link.empty() ? TextColor() : LinkColor(),
                            heading || span.bold, span.italic});
        Block laid;
        laid.top = y;
        laid.lines = TextMetrics::Lines(runs, wrap);
        for (const auto& line : laid.lines) {
            // The largest run sets the height of its line; a line without runs falls back to the
            // block's size.
            float lineSize = 0;
            for (const auto& run : line) lineSize = std::max(lineSize, run.size);
            laid.height += TextMetrics::LineHeight(lineSize > 0 ? lineSize : size, kLineSpacing);
        }
        // The gap below a block grows with its text size: a level 1 heading leaves 0.6 * 64 =
        // 38.4.
        y += laid.height + (heading ? 0.6f : 0.7f) * size;
        layout.blocks.push_back(std::move(laid));
    }
    // The total includes the gap below the last block as well as the bottom padding.
    layout.height = y + kPadding;
    return layout;
}

}  // namespace engine
