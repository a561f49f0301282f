#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Field.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

template <>
struct EnumNames<HorizontalWrapMode> {
    static constexpr std::pair<const char*, HorizontalWrapMode> values[] = {
        {"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
};
template <>
struct EnumNames<VerticalWrapMode> {
    static constexpr std::pair<const char*, VerticalWrapMode> values[] = {
        {"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}};
};
template <>
struct EnumNames<FontStyle> {
    static constexpr std::pair<const char*, FontStyle> values[] = {
        {"Normal", FontStyle::Normal},
        {"Bold", FontStyle::Bold},
        {"Italic", FontStyle::Italic},
        {"BoldAndItalic", FontStyle::BoldAndItalic}};
};

// A text label. The text is kept exactly as set, rich-text tags included; the renderer draws the glyphs
// (its mesh holds no vertices). With best fit the renderer uses FittedFontSize().
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text_; }
    // Copied into the label's own buffer, which keeps its capacity: a text no longer than one before
    // allocates nothing.
    void SetText(std::string_view text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    // The font's name as set in the template (the renderer may use its own CJK font).
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int ResizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int ResizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);

    // The text without markup (as it reads on screen).
    std::string PlainText() const;
    // Styled runs at `fontSize`.
    std::vector<RichTextRun> Runs(float fontSize) const;
    // The font size drawn: FontSize(), or with best fit the largest size from min to max that fits.
    int FittedFontSize() const;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }

    void Describe(FieldVisitor& v) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1;
    FontStyle fontStyle_ = FontStyle::Normal;
    std::string font_;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace engine
