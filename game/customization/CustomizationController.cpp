/*
 * Switches the scene's display objects and drives the customisation camera by string ids, either
 * for the screen or for debug keys. Enabling it arms a one-time jump that the next SetCategory
 * uses up.
 */
#include "game/customization/CustomizationController.h"

#include "game/customization/CameraCustomization.h"
#include "game/unlocks/UnlockManager.h"

#include <utility>

void CustomizationController::OnEnabled()
{
    justOpened = true;
    if (unlockAll)
        UnlockManager::UnlockEveryObjects(true, true);
}

void CustomizationController::SetCategory(const std::string& id)
{
    for (const CustomizationDisplayObject& display : specialObjects)
        if (display.shownObject)
            display.shownObject->SetActive(display.id == id);
    // The exchange reads and clears the flag in one step, so the first tab after opening places
    // the camera at once and later ones pass false. It is cleared even when there is no camera.
    const bool jump = std::exchange(justOpened, false);
    if (camera)
        camera->SetPosition(id, jump);
}

void CustomizationController::SetSubCategory(const std::string& id)
{
    if (camera)
        camera->SetPosition(id, false);
}

void CustomizationController::OnFrame()
{
    if (!debug)
        return;
    for (const DebugCustomizationPair& pair : debugPairs)
    {
        if (!Engine::Input::GetKeyDown(pair.key))
            continue;
        if (pair.isSubCategory)
            SetSubCategory(pair.id);
        else
            SetCategory(pair.id);
    }
}
