#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Partners
{

/// The drawn two-button dialog: it shows its texts, and the first button to be pressed sends its answer to
/// the object and method it was opened for, then the dialog goes.
class NativeDialogView : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("titleText", &NativeDialogView::titleText);
        fields("messageText", &NativeDialogView::messageText);
        fields("yesButton", &NativeDialogView::yesButton);
        fields("yesText", &NativeDialogView::yesText);
        fields("noButton", &NativeDialogView::noButton);
        fields("noText", &NativeDialogView::noText);
        fields("dismissButton", &NativeDialogView::dismissButton);
        fields.Method("AnswerYes", &NativeDialogView::AnswerYes);
        fields.Method("AnswerNo", &NativeDialogView::AnswerNo);
        fields.Method("Dismiss", &NativeDialogView::Dismiss);
    }

    void Open(const std::string& title, const std::string& message, const std::string& yes, const std::string& no,
              const std::string& objectName, const std::string& methodName);

    /// Sends "1", "2" or "0" and closes.
    void Answer(const std::string& answer);
    void AnswerYes() { Answer("1"); }
    void AnswerNo() { Answer("2"); }
    void Dismiss() { Answer("0"); }

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Text> yesText;
    Engine::Ref<Engine::Button> noButton;
    Engine::Ref<Engine::Text> noText;
    Engine::Ref<Engine::Button> dismissButton; ///< Optional: a tap beside the dialog.

private:
    void OnComponentCreated() override;

    std::string objectName;
    std::string methodName;
    bool answered = false;
};

} // namespace Partners
