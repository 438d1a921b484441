/*
 * Holds a string and a caret counted in characters, and shows both through a text component.
 * Typing and Backspace build a new string and hand it to `SetText`, which filters it, stores it
 * and then calls the handlers. The event system holds the focus: `Focus` and `Unfocus` only ask it
 * for a change, and the focus handlers place the caret or end the edit. `ReadTyping` changes the
 * state, while `UpdateLook` copies it to the components.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <cmath>

namespace Engine
{

void InputField::SetText(std::string_view newText)
{
    std::string kept = Filtered(newText);
    if (kept == text)
        return;
    text = std::move(kept);
    // A shorter text could leave the caret past its end, so it is pulled back before the handlers
    // run.
    caret = std::min(caret, CountUtf8(text));
    onValueChanged(text);
}

bool InputField::IsFocused() const
{
    const EventSystem* events = EventSystem::Current();
    return events && events->Focused() == this;
}

void InputField::Focus()
{
    if (EventSystem* events = EventSystem::Current(); events && IsActiveAndEnabled() && IsInteractable())
        events->SetFocused(this);
}

void InputField::Unfocus()
{
    if (EventSystem* events = EventSystem::Current(); events && events->Focused() == this)
        events->SetFocused(nullptr);
}

void InputField::OnFocusGained()
{
    caret = CountUtf8(text);
    blinkStart = Time::UnscaledTime();
}

void InputField::OnFocusLost()
{
    if (Text* shown = textComponent.Get())
        shown->HideCaret();
    onEndEdit(text);
}

void InputField::OnDisabled()
{
    // Disabling must not leave this field holding the keyboard. `Unfocus` does nothing when
    // something else has it.
    Unfocus();
    Selectable::OnDisabled();
}

void InputField::OnPointerClick(const PointerEvent&)
{
    Focus();
}

std::string InputField::Filtered(std::string_view typed) const
{
    std::string kept;
    std::size_t count = 0;
    bool hasPoint = false;
    for (const char32_t character : DecodeUtf8(typed))
    {
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit))
            break;
        // Control characters such as tabs and line breaks are dropped and don't count towards the
        // limit.
        if (character < ' ')
            continue;
        if (contentType != InputContentType::Standard)
        {
            const bool digit = character >= '0' && character <= '9';
            // Tests what was kept, not what was typed: in a number field "a-5" gives "-5", but
            // "5-" gives "5".
            const bool sign = character == '-' && kept.empty();
            const bool point = contentType == InputContentType::DecimalNumber && character == '.' && !hasPoint;
            if (!digit && !sign && !point)
                continue;
            hasPoint = hasPoint || point;
        }
        AppendUtf8(kept, character);
        ++count;
    }
    return kept;
}

void InputField::Insert(std::string_view typed)
{
    const std::size_t at = Utf8Offset(text, caret);
    std::string candidate = text.substr(0, at);
    candidate += typed;
    // Filtering the part up to the caret tells how far it moves: "a.5" typed after "12" in a
    // decimal field gives "12.5", so the caret goes to 4, not 5.
    const std::size_t caretAfter = CountUtf8(Filtered(candidate));
    candidate += text.substr(at);
    const std::string before = text;
    SetText(candidate);
    // A handler may have replaced the text during `SetText`, hence the second limit. Refused
    // typing leaves the caret alone.
    if (text != before)
        caret = std::min(caretAfter, CountUtf8(text));
}

void InputField::EraseBeforeCaret()
{
    if (caret == 0)
        return;
    const std::size_t from = Utf8Offset(text, caret - 1);
    const std::size_t to = Utf8Offset(text, caret);
    std::string shorter = text.substr(0, from) + text.substr(to);
    // Moves before `SetText`, so that handlers already find the caret in its new place.
    --caret;
    SetText(shorter);
}

void InputField::ReadTyping()
{
    if (!IsInteractable())
    {
        Unfocus();
        return;
    }
    if (!Input::TypedText().empty())
    {
        Insert(Input::TypedText());
        blinkStart = Time::UnscaledTime();
    }
    if (Input::GetKeyDown(Key::Backspace))
    {
        EraseBeforeCaret();
        blinkStart = Time::UnscaledTime();
    }
    if (Input::GetKeyDown(Key::LeftArrow) && caret > 0)
        --caret;
    if (Input::GetKeyDown(Key::RightArrow))
        caret = std::min(caret + 1, CountUtf8(text));
    if (Input::GetKeyDown(Key::Return))
    {
        onSubmit(text);
        Unfocus();
    }
    else if (Input::GetKeyDown(Key::Escape))
    {
        // Escape keeps what was typed; the earlier text isn't restored.
        Unfocus();
    }
}

void InputField::UpdateLook()
{
    Selectable::UpdateLook();
    Text* shown = textComponent.Get();
    if (shown && shown->text != text)
        shown->text = text;
    if (Graphic* hint = placeholder.Get(); hint && hint->Enabled() != text.empty())
        hint->SetEnabled(text.empty());
    if (!shown)
        return;
    if (!IsFocused())
    {
        shown->HideCaret();
        return;
    }
    // The caret is on for the first half of each blink and always just after typing.
    const float elapsed = Time::UnscaledTime() - blinkStart;
    const bool on = caretBlinkRate <= 0 || std::fmod(elapsed * caretBlinkRate, 1.0f) < 0.5f;
    if (on)
        shown->ShowCaret(caret, caretColor);
    else
        shown->HideCaret();
}

} // namespace Engine
