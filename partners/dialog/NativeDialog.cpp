/*
 * Shows a dialog by instantiating a template, and routes its answer back by object and method
 * name. ShowDialogPopup does not wait for a button; the answer comes later, when the view calls
 * SendDialogAnswer.
 */
#include "partners/dialog/NativeDialog.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "partners/dialog/NativeDialogView.h"

namespace Partners
{

bool SendDialogAnswer(const std::string& objectName, const std::string& methodName, const std::string& answer)
{
    // Kept in a local because the span below only points at it.
    const Engine::MethodArgument argument = answer;
    for (Engine::Component* component : Engine::Scenes::FindObjectsOfType<Engine::Component>(true))
    {
        if (component->Owner().Name() != objectName || component->IsBeingDestroyed())
            continue;
        // The search ends at the first component that accepts, so an answer is taken once even if
        // several objects share the name, and the list is not used after the called method has
        // run.
        if (Engine::Detail::CallMethodByName(*component, methodName, std::span(&argument, 1)))
            return true;
    }
    Engine::Console::Warning("NativeDialog : no object " + objectName + " takes " + methodName);
    return false;
}

void DrawnNativeDialog::ShowDialogPopup(const std::string& title, const std::string& message, const std::string& yes,
                                        const std::string& no, const std::string& objectName,
                                        const std::string& methodName)
{
    const auto dialog = Engine::Assets::Load<Engine::Template>(templatePath);
    if (!dialog || !dialog->Root())
    {
        Engine::Console::Error("NativeDialog : the dialog's template " + std::string(templatePath) + " is missing");
        return;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*dialog->Root());
    // Keeps the dialog through a scene change, so that it can still be answered; the view destroys
    // it afterwards.
    Engine::Scenes::DontDestroyOnLoad(copy);
    if (auto* view = copy.GetComponent<NativeDialogView>())
        view->Open(title, message, yes, no, objectName, methodName);
}

} // namespace Partners
