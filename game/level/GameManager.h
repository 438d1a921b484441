#pragma once

#include "engine/core/Ref.h"
#include "framework/core/prefs/PrefsData.h"
#include "framework/services/flow/IGameManager.h"
#include "game/level/Level.h"

#include <optional>

/// The game's persistent flow manager: it keeps the number of the level to play under "CurrentLevel" and knows
/// the `Level` of the loaded level scene.
class GameManager : public Maldrek::IGameManager
{
public:
    static constexpr const char* currentLevelKey = "CurrentLevel";

    static void Describe(auto& fields)
    {
        IGameManager::Describe(fields);
        fields("currentLevel", &GameManager::currentLevel);
        fields("clearPrefsOnStart", &GameManager::clearPrefsOnStart);
    }

    /// The 0-based number of the level to play; bound at set-up.
    std::optional<Maldrek::Data::PrefsInt> currentLevelNumber;
    Engine::Ref<Level> currentLevel; ///< The level of the loaded level scene.
    /// Delete every saved key, the SDK's too, at each start of the game.
    bool clearPrefsOnStart = true;

    Level* CurrentLevel() const { return currentLevel.Get(); }

    int GetLevelNumber() override;

protected:
    void SingletonAwake() override;
    void NextLevel() override;
    void OnLevelLoaded() override;
    void OnPostStartGame() override {}
};
