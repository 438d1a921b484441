/*
 * Switches a pop-up's pages and turns the pop-up itself on and off. Opening selects page 0 through
 * the screen controller before activating the owning scene object; closing only deactivates that
 * object, so it can be opened again.
 */
#include "sdk/privacy/PrivacySettingsPopUp.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace VorlaInternal
{

void PrivacySettingsPopUp_ScreenController::SelectScreen(int index)
{
    selectedScreen = index;
    UpdateActivation();
}

void PrivacySettingsPopUp_ScreenController::UpdateActivation()
{
    const int count = static_cast<int>(screens.size());
    if (count == 0)
        return;
    // With three screens, an index of 5 becomes 2 and -1 becomes 0. The empty list has to leave
    // earlier, because it would give clamp an upper bound of -1, below its lower one.
    selectedScreen = std::clamp(selectedScreen, 0, count - 1);
    for (int index = 0; index < count; ++index)
        if (Engine::SceneObject* screen = screens[static_cast<std::size_t>(index)].Get())
            screen->SetActive(index == selectedScreen);
}

void PrivacySettingsPopUp::Open()
{
    OpenPage(0);
    SetActive(true);
}

void PrivacySettingsPopUp::Close()
{
    SetActive(false);
}

void PrivacySettingsPopUp::OpenPage(int index)
{
    if (screenController)
        screenController->SelectScreen(index);
}

void PrivacySettingsPopUp::SetActive(bool active)
{
    Owner().SetActive(active);
}

} // namespace VorlaInternal
