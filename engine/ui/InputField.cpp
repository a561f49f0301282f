/*
 * Edits a UTF-8 string at its end and keeps a label in step with it. Text set by code and typed
 * characters pass through Validate, which drops what the field refuses; then the label is
 * refreshed and onValueChanged fires last, so listeners see the finished state. Focus is a flag
 * here plus the event system's selection. Update reads keys while the flag is set, and ending the
 * edit clears the flag and fires onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool IsAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Code points from 0x80 up pass as letters, so accented and non-Latin names are accepted without a
// Unicode table.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0x80;
}

}  // namespace

// Keeps the characters of `text` that may follow `existing` under the content type and line type.
std::string InputField::Validate(std::string_view text, std::string_view existing) const {
    // `existing` goes in unchecked as the start of the result, so rules about earlier characters
    // see the whole text: typing ".2" after a DecimalNumber "1.5" adds only the 2 and gives
    // "1.52".
    std::u32string out = Utf8::Decode(existing);
    for (char32_t c : Utf8::Decode(text)) {
        if ((c == '\n' || c == '\r') && lineType != InputLineType::MultiLineNewline) continue;
        // This also drops '\r' under MultiLineNewline, so "\r\n" leaves one '\n'.
        if (c < 0x20 && c != '\n' && c != '\t') continue;
        bool ok = true;
        switch (contentType_) {
            case InputContentType::IntegerNumber:
                ok = IsAsciiDigit(c) || (c == '-' && out.empty());
                break;
            case InputContentType::DecimalNumber:
                ok = IsAsciiDigit(c) || (c == '-' && out.empty()) ||
                     (c == '.' && std::find(out.begin(), out.end(), U'.') == out.end());
                break;
            case InputContentType::Pin:
                ok = IsAsciiDigit(c);
                break;
            case InputContentType::Alphanumeric:
                ok = IsAsciiDigit(c) || IsAsciiLetter(c);
                break;
            case InputContentType::Name:
                ok = IsLetter(c) || c == ' ' || c == '\'';
                break;
            case InputContentType::EmailAddress: {
                static constexpr std::u32string_view kSpecial = U"!#$%&'*+-/=?^_`{|}~.";
                ok = IsAsciiDigit(c) || IsAsciiLetter(c) || kSpecial.find(c) != std::u32string_view::npos ||
                     (c == '@' && std::find(out.begin(), out.end(), U'@') == out.end());
                break;
            }
            default:
                break;
        }
        if (ok) out.push_back(c);
    }
    // Counted in code points before encoding, so the cut cannot split a UTF-8 sequence.
    if (characterLimit_ > 0 && out.size() > static_cast<size_t>(characterLimit_)) out.resize(characterLimit_);
    return Utf8::Encode(out);
}

void InputField::Set(std::string text, bool notify) {
    std::string v = Validate(text, {});
    if (v == text_) {
        // Equal text can still need a new label: switching to Password has to mask it.
        UpdateLabel();
        return;
    }
    text_ = std::move(v);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    Set(text_, true);
}

void InputField::AppendText(std::string_view typed) {
    if (readOnly) return;
    std::string v = Validate(typed, text_);
    if (v == text_) return;
    text_ = std::move(v);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (readOnly || text_.empty()) return;
    size_t n = Utf8::Length(text_);
    // Removes one code point, however many bytes it takes. The rest needs no Validate, since its
    // rules look only at earlier characters.
    text_ = Utf8::Substr(text_, 0, n - 1);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

InputField* InputField::Editing() {
    EventSystem* es = EventSystem::Current();
    SceneObject* selected = es ? es->CurrentSelectedGameObject() : nullptr;
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->IsFocused() && field->IsActiveAndEnabled() ? field : nullptr;
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(Owner());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection changes: if that leads to OnDeselect, the nested call returns
    // at once and onEndEdit fires only once.
    focused_ = false;
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == Owner())
        es->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update(float dt) {
    Selectable::Update(dt);
    if (!focused_) return;
    // Typed characters go in before Return is looked at, so onEndEdit includes those of the same
    // frame.
    if (!Input::InputString().empty()) AppendText(Input::InputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (lineType == InputLineType::MultiLineNewline) {
            AppendText("\n");
        } else {
            DeactivateInputField();
        }
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Describe hands out text_ directly, ahead of the limit and types that govern it, so the text
    // is checked here, without firing onValueChanged.
    text_ = Validate(text_, {});
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        t->SetSupportRichText(false);  // typed markup is shown as typed
        if (contentType_ == InputContentType::Password || contentType_ == InputContentType::Pin) {
            // One mask string per code point; text_ itself stays unmasked.
            std::string masked;
            for (size_t i = 0, n = Utf8::Length(text_); i < n; ++i) masked += asteriskChar;
            t->SetText(masked);
        } else {
            t->SetText(text_);
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v("textComponent", textComponent);
    v("placeholder", placeholder);
    v("text", text_);
    v("characterLimit", characterLimit_);
    v("contentType", contentType_);
    v("lineType", lineType);
    v("readOnly", readOnly);
}

}  // namespace engine
