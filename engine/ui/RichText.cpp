/*
 * Splits marked-up text into runs of one style, then breaks those runs into lines and measures
 * them for layout. Parse goes from left to right with the open tags held in a Style; a recognised
 * tag ends the run being filled, and the text after it starts a new one. Strip joins the texts of
 * Parse's runs. TextMetrics works on such runs: Lines cuts them at '\n' and at the wrap width, and
 * Measure adds up what Lines returns, so the two agree on where lines break.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Takes spaces and both kinds of quote off the two ends in whatever mix they come; quotes need not
// pair up. Tabs stay. The result points into the caller's text and lives no longer than it does.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
    return s;
}

// The match is exact and case-sensitive: "red" is found, "Red" is not, and Parse then leaves the
// tag in the text.
std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        const char* name;
        const char* hex;
    };
    static constexpr Named kNames[] = {
        {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
        {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
        {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
        {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
        {"white", "#ffffff"},  {"yellow", "#ffff00"},
    };
    for (auto& n : kNames)
        if (name == n.name) return Color::FromHex(n.hex);
    return std::nullopt;
}

// The whole trimmed value has to be a number: " 40" gives 40, while "40px" and "+40" are refused.
std::optional<float> ParseSize(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    float v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Written as !(v > 0) so that NaN is refused too, which v <= 0 would let through. Infinity is
    // above zero and needs its own test.
    if (ec != std::errc() || ptr != s.data() + s.size() || !(v > 0) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Sizes and colours are stacks, so closing a tag brings back the value around it. Bold and italic
// need just a depth.
struct Style {
    std::vector<float> sizes;
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
};

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text, float size, Color color, bool bold,
                                         bool italic) {
    std::vector<RichTextRun> runs;
    Style st;
    // The style in force now: the innermost open size and colour, or the caller's when none is
    // open. Bold or italic asked for by the caller cannot be switched off by a tag.
    auto current = [&] {
        RichTextRun r;
        r.size = st.sizes.empty() ? size : st.sizes.back();
        r.color = st.colors.empty() ? color : st.colors.back();
        r.bold = bold || st.bold > 0;
        r.italic = italic || st.italic > 0;
        return r;
    };
    RichTextRun run = current();
    // Empty runs are dropped, so two tags in a row leave nothing between them in the result.
    auto flush = [&] {
        if (!run.text.empty()) runs.push_back(run);
        run = current();
    };
    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (ch == '<') {
            // Without a '>' in the rest of the text, the '<' is an ordinary character.
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool closing = !tag.empty() && tag.front() == '/';
                if (closing) tag.remove_prefix(1);
                std::string_view name = tag, value;
                bool hasValue = false;
                if (auto eq = tag.find('='); eq != std::string_view::npos) {
                    name = tag.substr(0, eq);
                    value = tag.substr(eq + 1);
                    hasValue = true;
                }
                bool handled = false;
                // Closing tags are matched by kind, not by nesting order: bold may close while an
                // italic opened after it stays open. A closing tag that carries a value is not
                // handled and stays as text.
                if (closing && !hasValue) {
                    if (name == "b" && st.bold > 0) {
                        flush();
                        --st.bold;
                        handled = true;
                    } else if (name == "i" && st.italic > 0) {
                        flush();
                        --st.italic;
                        handled = true;
                    } else if (name == "color" && !st.colors.empty()) {
                        flush();
                        st.colors.pop_back();
                        handled = true;
                    } else if (name == "size" && !st.sizes.empty()) {
                        flush();
                        st.sizes.pop_back();
                        handled = true;
                    }
                } else if (!closing) {
                    if ((name == "b" || name == "i") && !hasValue) {
                        flush();
                        (name == "b" ? st.bold : st.italic)++;
                        handled = true;
                    } else if (name == "color" && hasValue) {
                        std::string_view v = Trim(value);
                        std::optional<Color> c =
                            !v.empty() && v.front() == '#' ? Color::FromHex(v) : NamedColor(v);
                        // Without a colour nothing is flushed or pushed, and the tag is kept as
                        // written.
                        if (c) {
                            flush();
                            st.colors.push_back(*c);
                            handled = true;
                        }
                    } else if (name == "size" && hasValue) {
                        if (auto s = ParseSize(value)) {
                            flush();
                            st.sizes.push_back(*s);
                            handled = true;
                        }
                    }
                }
                if (handled) {
                    // The text before the tag went out with the old style; what follows takes the new one.
                    run = current();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Takes one character, not the whole refused tag, so that a tag further in is still found.
        // In "1 < 2" followed by a bold tag, the first '<' pairs with the '>' of that tag and is
        // refused; the scan then reaches the bold tag's own '<'.
        run.text.push_back(ch);
        ++i;
    }
    // The text after the last tag has no later tag to push it out. Tags still open here need no
    // closing.
    flush();
    return runs;
}

// The size and colour are fillers, since just the text is read back. Markup that Parse refuses
// stays in the result.
std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& r : Parse(text, 1, Color::White())) out += r.text;
    return out;
}

namespace TextMetrics {

namespace {
// Both ends of each range count as wide.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Closing punctuation, which never begins a line.
bool NoLineStart(char32_t c) {
    // A UTF-32 literal, so find compares whole code points rather than bytes.
    static constexpr std::u32string_view kClosing = U"。，、．！？；：）」』”’》〉】…～.,!?;:)%";
    return kClosing.find(c) != std::u32string_view::npos;
}

// The start of the last character of a non-empty UTF-8 text.
size_t LastCharacterStart(const std::string& text) {
    // Steps back over continuation bytes (10xxxxxx): with 5 bytes ending in a three-byte
    // character, from 4 to 2. An empty text would wrap size() - 1 around.
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

// Takes the last character off a line being filled (its finished runs and the piece of the current run)
// so that it begins the next line: only when the line keeps another character and the one taken may begin
// a line. The character comes back as a run of its own style.
std::optional<RichTextRun> TakeLastCharacter(std::vector<RichTextRun>& line, RichTextRun& piece) {
    size_t count = 0;
    for (const RichTextRun& r : line) count += Utf8::Length(r.text);
    count += Utf8::Length(piece.text);
    if (count < 2) return std::nullopt;
    const bool fromPiece = !piece.text.empty();
    // With an empty piece, a count of 2 or more means the line has a run, and Lines stores no
    // empty ones, so line.back() has a character to give.
    RichTextRun& from = fromPiece ? piece : line.back();
    const size_t at = LastCharacterStart(from.text);
    size_t pos = at;
    // Closing punctuation is not taken: it would put another such mark at the start of the next
    // line.
    if (NoLineStart(Utf8::Next(from.text, pos))) return std::nullopt;
    RichTextRun taken = from;
    taken.text = from.text.substr(at);
    from.text.erase(at);
    // Keeps empty runs out of the line. An emptied piece is left to Lines, which skips it.
    if (!fromPiece && from.text.empty()) line.pop_back();
    return taken;
}

}  // namespace

// At size 40 a narrow character takes 22 and a wide one 40.
float CharWidth(char32_t codePoint, float size) {
    return IsWide(codePoint) ? size : size * 0.55f;
}

float LineHeight(float size, float lineSpacing) {
    return size * 1.15f * lineSpacing;
}

// Breaks between characters, not words. x runs on from one run to the next, so a line can hold
// several runs; the piece is the part of the current run that lies on the current line. Empty
// input still gives one empty line.
std::vector<std::vector<RichTextRun>> Lines(const std::vector<RichTextRun>& runs,
                                            std::optional<float> wrapWidth) {
    std::vector<std::vector<RichTextRun>> lines(1);
    float x = 0;
    for (const RichTextRun& r : runs) {
        RichTextRun piece = r;
        piece.text.clear();
        size_t pos = 0;
        while (pos < r.text.size()) {
            size_t start = pos;
            char32_t c = Utf8::Next(r.text, pos);
            if (c == '\n') {
                if (!piece.text.empty()) lines.back().push_back(piece);
                piece.text.clear();
                lines.emplace_back();
                x = 0;
                continue;
            }
            float w = CharWidth(c, r.size);
            // x > 0 keeps a character wider than the limit on a line of its own instead of
            // breaking before it again. The small tolerance absorbs rounding: at size 10 and width
            // 22, four narrow characters of 5.5 fit and the fifth wraps.
            if (wrapWidth && x > 0 && x + w > *wrapWidth + 1e-3f) {
                // Closing punctuation never begins a line: the character before it comes down with it.
                std::optional<RichTextRun> carried;
                if (NoLineStart(c)) carried = TakeLastCharacter(lines.back(), piece);
                if (!piece.text.empty()) lines.back().push_back(piece);
                piece.text.clear();
                lines.emplace_back();
                x = 0;
                if (carried) {
                    size_t at = 0;
                    // The carried character may come from an earlier run, so its own size counts.
                    // With "abcd." at size 10 and width 22, the lines become "abc" and "d.", and x
                    // restarts at 5.5. It is measured before the move below empties it.
                    x = CharWidth(Utf8::Next(carried->text, at), carried->size);
                    lines.back().push_back(std::move(*carried));
                }
            }
            piece.text.append(r.text, start, pos - start);
            x += w;
        }
        if (!piece.text.empty()) lines.back().push_back(piece);
    }
    return lines;
}

// Width is that of the widest line; each line's height follows its largest size.
Vector2 Measure(const std::vector<RichTextRun>& runs, float lineSpacing, std::optional<float> wrapWidth) {
    float baseSize = runs.empty() ? 0 : runs.front().size;
    float width = 0, height = 0;
    for (auto& line : Lines(runs, wrapWidth)) {
        float w = 0, size = 0;
        for (auto& r : line) {
            size = std::max(size, r.size);
            size_t pos = 0;
            while (pos < r.text.size()) w += CharWidth(Utf8::Next(r.text, pos), r.size);
        }
        // An empty line has no run to take a size from and uses the first run's: "a\n\nb" at size
        // 20 and spacing 1 is three lines of 23, 69 high.
        if (size == 0) size = baseSize;
        width = std::max(width, w);
        height += LineHeight(size, lineSpacing);
    }
    return {width, height};
}

}  // namespace TextMetrics

}  // namespace engine
