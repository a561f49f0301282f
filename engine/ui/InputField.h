#pragma once

#include <string>

#include "engine/scene/Field.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Graphic;

enum class InputContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
};
enum class InputLineType { SingleLine, MultiLineSubmit, MultiLineNewline };

template <>
struct EnumNames<InputContentType> {
    static constexpr std::pair<const char*, InputContentType> values[] = {
        {"Standard", InputContentType::Standard},
        {"Autocorrected", InputContentType::Autocorrected},
        {"IntegerNumber", InputContentType::IntegerNumber},
        {"DecimalNumber", InputContentType::DecimalNumber},
        {"Alphanumeric", InputContentType::Alphanumeric},
        {"Name", InputContentType::Name},
        {"EmailAddress", InputContentType::EmailAddress},
        {"Password", InputContentType::Password},
        {"Pin", InputContentType::Pin},
        {"Custom", InputContentType::Custom},
    };
};
template <>
struct EnumNames<InputLineType> {
    static constexpr std::pair<const char*, InputLineType> values[] = {
        {"SingleLine", InputLineType::SingleLine},
        {"MultiLineSubmit", InputLineType::MultiLineSubmit},
        {"MultiLineNewline", InputLineType::MultiLineNewline},
    };
};

// An editable text. The text keeps only characters its content type allows and at most characterLimit
// code points (0: no limit); every change fires onValueChanged. A tap focuses it; while focused, typed
// text (Input::InputString) is appended, Backspace deletes the last character, and Return (single line)
// or losing the focus ends the edit with onEndEdit. The text component shows the text (masked for
// Password and Pin), the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    InputLineType lineType = InputLineType::SingleLine;
    bool readOnly = false;
    std::string asteriskChar = "*";

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int CharacterLimit() const { return characterLimit_; }
    // Trims the current text to the new limit.
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return contentType_; }
    void SetContentType(InputContentType type);

    // Types text as the keyboard would (each character checked, the limit kept), firing onValueChanged.
    void AppendText(std::string_view typed);
    void Backspace();
    bool IsFocused() const { return focused_; }
    // The field being edited (it has the event system's focus), or none. Its keys belong to it.
    static InputField* Editing();
    void ActivateInputField();
    // Ends the edit (onEndEdit) when focused.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;
    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    void Set(std::string text, bool notify);
    std::string Validate(std::string_view text, std::string_view existing) const;
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    InputContentType contentType_ = InputContentType::Standard;
    bool focused_ = false;
};

}  // namespace engine
