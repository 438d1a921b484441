/*
 * Polls the configured keys each frame and passes what they ask for to UnlockManager, so unlocks
 * made here are saved like those made in play.
 */
#include "game/unlocks/UnlockObjectDebug.h"

#include "engine/core/Console.h"
#include "game/customization/CustomizationObject.h"
#include "game/unlocks/UnlockManager.h"

void UnlockObjectDebug::OnFrame()
{
    if (Engine::Input::GetKeyDown(unlockObjectKey))
    {
        if (std::shared_ptr<CustomizationObject> next = UnlockManager::GetNextUnlockableObject())
        {
            UnlockManager::UnlockCustomizationObject(next);
            Engine::Console::Log("Unlock : " + next->Path());
        }
    }

    if (Engine::Input::GetKeyDown(unlockAll))
        UnlockManager::UnlockEveryObjects(true, true);

    for (const UnlockObj& entry : unlockObjs)
    {
        // Entries that share a key each count a view on the same press.
        if (!entry.rewarded || !Engine::Input::GetKeyDown(entry.rewardObjectKey))
            continue;
        // False leaves an unlocked item on the recent list, as not yet seen.
        if (UnlockManager::DecrementRewardedForObject(entry.rewarded, false))
            Engine::Console::Log("Unlock rewarded obj : " + entry.rewarded->Path());
    }
}
