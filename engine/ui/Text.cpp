/*
 * Holds a label's text and style settings and answers how large the text would be. Setters that
 * affect the drawn result mark the vertices dirty, several of them only on a real change.
 * Measuring goes through Runs, which turns text and style into styled runs at a given size, and
 * TextMetrics, which sizes them. The preferred sizes first ask FittedFontSize for the size, so
 * with best fit they depend on the label's current rectangle.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Text::SetText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text);
    SetVerticesDirty();
}

void Text::SetFontSize(int size) {
    size = std::max(0, size);
    if (fontSize_ == size) return;
    fontSize_ = size;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    SetVerticesDirty();
}

void Text::SetSupportRichText(bool on) {
    if (richText_ == on) return;
    richText_ = on;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    // Non-finite spacing is ignored and the previous value stays; a stored NaN would also defeat
    // the equality test, as it never equals itself.
    if (!std::isfinite(spacing) || lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    SetVerticesDirty();
}

void Text::SetFontStyle(FontStyle style) {
    if (fontStyle_ == style) return;
    fontStyle_ = style;
    SetVerticesDirty();
}

void Text::SetResizeTextForBestFit(bool on) {
    if (bestFit_ == on) return;
    bestFit_ = on;
    SetVerticesDirty();
}

void Text::SetResizeTextMinSize(int size) {
    bestFitMin_ = std::max(0, size);
    SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int size) {
    bestFitMax_ = std::max(0, size);
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    SetVerticesDirty();
}

std::string Text::PlainText() const {
    return richText_ ? RichText::Strip(text_) : text_;
}

std::vector<RichTextRun> Text::Runs(float fontSize) const {
    bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    // The label's own size, colour and style are handed to the parser as the starting style. With
    // rich text off, tags stay in the text as ordinary characters in a single run.
    if (richText_) return RichText::Parse(text_, fontSize, color_, bold, italic);
    RichTextRun r;
    r.text = text_;
    r.size = fontSize;
    r.color = color_;
    r.bold = bold;
    r.italic = italic;
    return {r};
}

int Text::FittedFontSize() const {
    if (!bestFit_) return fontSize_;
    Rect r = GetPixelAdjustedRect();
    // The two limits may be set in either order, so they are sorted here.
    int lo = std::min(bestFitMin_, bestFitMax_), hi = std::max(bestFitMin_, bestFitMax_);
    std::optional<float> wrap;
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) wrap = r.width;
    // Tries sizes from the largest down and stops at the first that fits. The smallest is returned
    // without being measured, so it may not fit: limits 10 and 40 measure 40 down to 11, then
    // settle for 10.
    for (int size = hi; size > lo; --size) {
        Vector2 m = TextMetrics::Measure(Runs(static_cast<float>(size)), lineSpacing_, wrap);
        // The small tolerance keeps float rounding from rejecting a text that fits exactly.
        if (m.x <= r.width + 1e-3f && m.y <= r.height + 1e-3f) return size;
    }
    return lo;
}

float Text::PreferredWidth() const {
    // Measured without a wrap width even in Wrap mode, so this is the width the text wants before
    // any wrapping.
    return TextMetrics::Measure(Runs(static_cast<float>(FittedFontSize())), lineSpacing_, std::nullopt).x;
}

float Text::PreferredHeight() const {
    std::optional<float> wrap;
    // Wrapped height follows from the current width, so the width has to be settled before this is
    // asked.
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) wrap = GetPixelAdjustedRect().width;
    return TextMetrics::Measure(Runs(static_cast<float>(FittedFontSize())), lineSpacing_, wrap).y;
}

void Text::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v("text", text_);
    v("fontSize", fontSize_);
    v("alignment", alignment_);
    v("supportRichText", richText_);
    v("lineSpacing", lineSpacing_);
    v("fontStyle", fontStyle_);
    v("font", font_);
    v("resizeTextForBestFit", bestFit_);
    v("resizeTextMinSize", bestFitMin_);
    v("resizeTextMaxSize", bestFitMax_);
    v("horizontalOverflow", horizontalOverflow_);
    v("verticalOverflow", verticalOverflow_);
}

}  // namespace engine
