/*
 * Keeps the saved level number and the current level; until SingletonAwake binds the number,
 * reading gives 0 and advancing does nothing.
 */
#include "game/level/GameManager.h"

#include "engine/storage/PreferenceStore.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "game/level/Level.h"

void GameManager::SingletonAwake()
{
    // The wipe comes before the binding, so the number is bound to an already cleared store.
    if (clearPrefsOnStart)
        Engine::Preferences::DeleteAll();
    currentLevelNumber.emplace(currentLevelKey, 0);
    IGameManager::SingletonAwake();
}

int GameManager::GetLevelNumber()
{
    return currentLevelNumber ? currentLevelNumber->value : 0;
}

void GameManager::NextLevel()
{
    if (!currentLevelNumber)
        return;
    currentLevelNumber->value += 1;
    currentLevelNumber->Save();
}

void GameManager::OnLevelLoaded()
{
    currentLevel = Maldrek::Helper::SceneObjectHelper::FindObjectOfType<Level>();
}
