/*
 * Fills in the dialog's texts, then waits for a button and sends a single answer. Button callbacks
 * are bound at creation, Open stores where the answer goes, and the three handlers all end in
 * Answer, which sends it and destroys the dialog object.
 */
#include "partners/dialog/NativeDialogView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "partners/dialog/NativeDialog.h"

namespace Partners
{

void NativeDialogView::OnComponentCreated()
{
    // A template may leave references unset, so each is checked before use.
    if (yesButton)
        yesButton->onClick += Engine::Callback<>(this, &NativeDialogView::AnswerYes);
    if (noButton)
        noButton->onClick += Engine::Callback<>(this, &NativeDialogView::AnswerNo);
    if (dismissButton)
        dismissButton->onClick += Engine::Callback<>(this, &NativeDialogView::Dismiss);
}

void NativeDialogView::Open(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no, const std::string& answerObject, const std::string& answerMethod)
{
    objectName = answerObject;
    methodName = answerMethod;
    if (titleText)
        titleText->text = title;
    if (messageText)
        messageText->text = message;
    if (yesText)
        yesText->text = yes;
    if (noText)
        noText->text = no;
    // A button without a text is left out, as the device's dialog does.
    if (noButton)
        noButton->Owner().SetActive(!no.empty());
    if (yesButton)
        yesButton->Owner().SetActive(!yes.empty());
}

void NativeDialogView::Answer(const std::string& answer)
{
    if (answered)
        return;
    // Set before sending, because the called method runs inside SendDialogAnswer and may lead back
    // here; a second answer then stops at the check above.
    answered = true;
    SendDialogAnswer(objectName, methodName, answer);
    Engine::Destroy(Owner());
}

} // namespace Partners
