/*
 * Keeps the sample's level number in the preferences between its creation at awake and its release
 * at destroy, and hands it to each level that loads.
 */
#include "framework/services/sample/SampleSceneGameManager.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/services/sample/SampleLevel.h"

namespace Maldrek::Sample
{

void SampleSceneGameManager::SingletonAwake()
{
    // Clearing comes before the stored number is created, so that it starts at its default of 0.
    if (clearPrefsOnStart)
        Engine::Preferences::DeleteAll();
    currentLevelNumber = std::make_unique<Data::PrefsInt>("SampleCurrentLevel", 0);
    IGameManager::SingletonAwake();
}

void SampleSceneGameManager::SingletonDestroy()
{
    IGameManager::SingletonDestroy();
    currentLevelNumber.reset();
}

int SampleSceneGameManager::GetLevelNumber()
{
    return currentLevelNumber ? currentLevelNumber->value : 0;
}

void SampleSceneGameManager::NextLevel()
{
    if (!currentLevelNumber)
        return;
    currentLevelNumber->value += 1;
    currentLevelNumber->Save();
}

void SampleSceneGameManager::OnLevelLoaded()
{
    currentLevel = Engine::Scenes::FindObjectOfType<SampleLevel>(true);
    // The level builds itself from this number in its start hook, so it has to be set before that
    // runs.
    if (currentLevel)
        currentLevel->SetupLevel(GetLevelNumber());
}

} // namespace Maldrek::Sample
