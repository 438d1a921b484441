#pragma once

#include "engine/core/Ref.h"
#include "framework/core/prefs/PrefsData.h"
#include "framework/services/flow/IGameManager.h"

#include <memory>

namespace Maldrek::Sample
{
class SampleLevel;

/// The sample game's flow manager: it keeps its own level number in the preferences ("SampleCurrentLevel") and
/// sets up each level scene's `SampleLevel` as it arrives.
class SampleSceneGameManager : public IGameManager
{
public:
    static void Describe(auto& fields)
    {
        IGameManager::Describe(fields);
        fields("clearPrefsOnStart", &SampleSceneGameManager::clearPrefsOnStart);
    }

    /// Forget every saved preference when the manager starts, for a fresh run each time.
    bool clearPrefsOnStart = true;

    /// The saved level number, 0 for the first level.
    int GetLevelNumber() override;
    /// The `SampleLevel` of the level scene loaded last; none before one arrives.
    SampleLevel* CurrentLevel() const { return currentLevel.Get(); }

protected:
    void SingletonAwake() override;
    void SingletonDestroy() override;
    void NextLevel() override;
    void OnLevelLoaded() override;
    void OnPostStartGame() override {}

private:
    std::unique_ptr<Data::PrefsInt> currentLevelNumber;
    Engine::Ref<SampleLevel> currentLevel;
};

} // namespace Maldrek::Sample
