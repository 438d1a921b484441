#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class Scene;
class SceneObject;
} // namespace Engine

namespace Maldrek
{
class DefaultLevelPanel;

namespace Mobile
{
class OneAxisAnalog;
}
} // namespace Maldrek

namespace Maldrek::Sample
{
class SamplePlayerController;

/// One level of the sample game. It builds a field of cube buildings from the level number, rides the player
/// through it and shows the progress on the level panel: reaching `levelWinDistance` wins, touching a building
/// loses. On the win it spins the player into the level's colour before the level counts as finished.
class SampleLevel : public Engine::Behaviour
{
public:
    enum class LevelState : std::int32_t
    {
        eWaiting = 0,
        ePlaying = 1,
        eLosed = 2,
        eWon = 3,
    };

    static void Describe(auto& fields)
    {
        fields("playEndingAnimation", &SampleLevel::playEndingAnimation);
        fields("levelColors", &SampleLevel::levelColors);
        fields("levelWinDistance", &SampleLevel::levelWinDistance);
        fields("buildingCount", &SampleLevel::buildingCount);
        fields("levelWidth", &SampleLevel::levelWidth);
        fields("buildingStartZOffset", &SampleLevel::buildingStartZOffset);
        fields("defaultLevelPanel", &SampleLevel::defaultLevelPanel);
        fields("oneAxisAnalog", &SampleLevel::oneAxisAnalog);
    }

    bool playEndingAnimation = true; ///< Spin and recolour the player before `LevelFinished`.
    std::vector<Engine::Color> levelColors{Engine::Color::White, Engine::Color::Red,    Engine::Color::Blue,
                                           Engine::Color::Green, Engine::Color::Yellow, Engine::Color::Cyan};
    float levelWinDistance = 50; ///< How far the player rides to win.
    int buildingCount = 125;
    float levelWidth = 50; ///< Buildings stand up to this far either side of the road.
    float buildingStartZOffset = 2;
    Engine::Ref<DefaultLevelPanel> defaultLevelPanel; ///< Found at the start hook when not set.
    Engine::Ref<Mobile::OneAxisAnalog> oneAxisAnalog; ///< Found at the start hook when not set.

    // Run-time
    LevelState currentLevelState = LevelState::eWaiting;
    int levelSeed = 0; ///< The seed the layout was drawn with.
    Engine::Color currentLevelColor = Engine::Color::White;
    int currentLevelNumber = 0;

    void SetupLevel(int levelNumber);
    /// The distance ridden as a fraction of `levelWinDistance`.
    float GetCurrentProgression() const;
    void Win();
    void Lose();
    /// Builds the ground, the buildings, the player and the finish from the level number.
    void GenerateLevel();

    SamplePlayerController* PlayerController() const;

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void StartLevel();
    void LevelEnding();
    Engine::Routine EndingAnimation();

    void MakeBuildings(Engine::SceneObject& environment);
    void MakePlayer(Engine::Scene& scene);
    void MakeFinish(Engine::Scene& scene);

    Engine::Ref<Engine::SceneObject> playerObject;
    Engine::Ref<SamplePlayerController> playerController;
    float playerStartZPosition = 0;
};

} // namespace Maldrek::Sample
