#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine
{
class SceneObject;
}
namespace Maldrek
{
class DefaultLevelPanel;
}
namespace Maldrek::Mobile
{
class OneAxisAnalog;
}
class BikeController;
class Ending;
class MusicManager;
class IntroGenerator;
class PlayerController;
class PlayerInput;

/// The level of a level scene: it ties the rider's objects together when the level starts, follows the level
/// state from the game-flow events, loses the level when the rider leans past the bicycle's limit, and feeds
/// the level panel's progress bar.
class Level : public Engine::Behaviour
{
public:
    enum class e_levelState : std::int32_t // NOLINT(readability-identifier-naming)
    {
        Waiting = 0,
        Playing = 1,
        Lost = 2,
        Finished = 3,
    };

    static void Describe(auto& fields)
    {
        fields("bikeController", &Level::bikeController);
        fields("playerController", &Level::playerController);
        fields("playerXPositionStart", &Level::playerXPositionStart);
        fields("playerZPositionIntro", &Level::playerZPositionIntro);
        fields("endingPoint", &Level::endingPoint);
        fields("distanceStartEnd", &Level::distanceStartEnd);
        fields("defaultLevelPanel", &Level::defaultLevelPanel);
        fields("oneAxisAnalog", &Level::oneAxisAnalog);
        fields("introGenerator", &Level::introGenerator);
        fields("ending", &Level::ending);
        fields("musicManager", &Level::musicManager);
        fields("playerInput", &Level::playerInput);
    }

    /// Raised when the level is lost by leaning too far, after the state has become `Lost`.
    Engine::Callback<> OnPlayerFall;

    Engine::Ref<BikeController> bikeController;     ///< Found at set-up.
    Engine::Ref<PlayerController> playerController; ///< Found at set-up.
    float playerXPositionStart = 0;                 ///< x of the rider's start, in metres.
    float playerZPositionIntro = -32.5f; ///< z where the rider waits through the intro; progress counts from it.
    Engine::Ref<Engine::SceneObject> endingPoint; ///< The finish point, set by `SetEndingPoint`.
    float distanceStartEnd = 0;                   ///< Metres from the rider's intro position to the finish point.
    Engine::Ref<Maldrek::DefaultLevelPanel> defaultLevelPanel;
    Engine::Ref<Maldrek::Mobile::OneAxisAnalog> oneAxisAnalog;
    Engine::Ref<IntroGenerator> introGenerator;
    Engine::Ref<Ending> ending;
    Engine::Ref<MusicManager> musicManager; ///< The persistent music's manager, found at set-up.
    Engine::Ref<PlayerInput> playerInput;

    e_levelState currentLevelState = e_levelState::Waiting;

    /// Finds the level's rider, finish and helpers and initialises them, in the order they depend on.
    void SetupLevel();
    /// Gives a start panel's number panel that does not fill itself in the level's number as a player counts.
    void ShowLevelNumber();
    /// Keeps the finish point and measures the distance from the rider to it.
    void SetEndingPoint(Engine::SceneObject& point);

    void Event_StartLevel();
    void Event_LevelWin();
    void Event_LevelLose();

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void CheckLeanLoss();
    void UpdateProgress();
};
