#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

class Graphic;
class Text;

enum class InputContentType : std::uint8_t
{
    Standard,
    IntegerNumber, ///< Digits, with a minus sign in front.
    DecimalNumber, ///< Digits and one decimal point, with a minus sign in front.
};

/// A line of text that the player types into. A click gives it the keyboard: typed text goes in at the caret, which
/// blinks there; Backspace takes out the character before it, the arrows move it, Return submits and Escape lets go.
/// It shows its text in `textComponent`, and `placeholder` while the text is empty. Every change of the text calls
/// `onValueChanged`; letting go of the keyboard calls `onEndEdit`, and Return calls `onSubmit` first.
class InputField : public Selectable
{
public:
    static void Describe(auto& fields)
    {
        DescribeSelectable(fields);
        fields("textComponent", &InputField::textComponent);
        fields("placeholder", &InputField::placeholder);
        fields("text", &InputField::text);
        fields("characterLimit", &InputField::characterLimit);
        fields("contentType", &InputField::contentType);
        fields("caretColor", &InputField::caretColor);
        fields("caretBlinkRate", &InputField::caretBlinkRate);
        fields("onValueChanged", &InputField::onValueChanged);
        fields("onSubmit", &InputField::onSubmit);
        fields("onEndEdit", &InputField::onEndEdit);
    }

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::string text;       ///< UTF-8; set through `SetText`, which tells of the change.
    int characterLimit = 0; ///< Characters at most; 0 for no limit.
    InputContentType contentType = InputContentType::Standard;
    Color caretColor = Palette::Ink;
    float caretBlinkRate = 0.85f; ///< Blinks a second; 0 keeps the caret on.
    Callback<std::string> onValueChanged;
    Callback<std::string> onSubmit;
    Callback<std::string> onEndEdit;

    void SetText(std::string_view newText);

    bool IsFocused() const;
    /// Gives it the keyboard, with the caret at the end.
    void Focus();
    /// Takes the keyboard away, which ends the edit.
    void Unfocus();

    void UpdateLook() override;
    void OnPointerClick(const PointerEvent& event) override;

    // Told by the event system.
    void OnFocusGained();
    void OnFocusLost();
    /// Takes this frame's typed text and keys.
    void ReadTyping();

protected:
    void OnDisabled() override;

private:
    std::string Filtered(std::string_view typed) const;
    void Insert(std::string_view typed);
    void EraseBeforeCaret();

    std::size_t caret = 0; ///< Characters before it.
    float blinkStart = 0;
};

} // namespace Engine
