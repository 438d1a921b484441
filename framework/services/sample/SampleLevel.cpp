/*
 * Builds one level from its number, runs the ride through it and plays the ending. SetupLevel has
 * to come before the start hook, because GenerateLevel uses the level number and colour it stores.
 * Play begins with the StartLevel event; each frame then passes the stick to the player and the
 * progress to the panel, until Win or Lose ends the ride. A LevelWin event, whoever raises it,
 * leads to LevelEnding and from there to LevelFinished.
 */
#include "framework/services/sample/SampleLevel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/sample/SamplePlayerController.h"

#include <fmt/format.h>

#include <memory>

namespace Maldrek::Sample
{

namespace GlobalEvent = Game::GlobalEvent;
using Game::GlobalGameEvents;

namespace
{
constexpr float EndingDuration = 0.8f; ///< Seconds of game time.
constexpr int CheckerSize = 128;
constexpr int LargestSeed = 2147483647; ///< Exclusive.

/// Puts the engine's generator back as it was when the scope began.
class KeepRandomState
{
public:
    KeepRandomState() : saved(Engine::Random::GetState()) {}
    ~KeepRandomState() { Engine::Random::SetState(saved); }
    // A copy would put the saved state back a second time, when the copy's own scope ends.
    KeepRandomState(const KeepRandomState&) = delete;
    KeepRandomState& operator=(const KeepRandomState&) = delete;

private:
    Engine::Random::State saved;
};

Engine::MeshRenderer& AddShape(Engine::SceneObject& object, std::shared_ptr<Engine::Mesh> mesh,
                               std::shared_ptr<Engine::Material> material)
{
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// Each call makes a new material; objects share one only when the caller hands on the same
// pointer, as MakeBuildings does.
std::shared_ptr<Engine::Material> Painted(const Engine::Color& color, const char* shader = "Standard")
{
    auto material = std::make_shared<Engine::Material>(shader);
    material->SetMainColor(color);
    return material;
}

/// White where x + y is even, black elsewhere, one pixel a square.
std::shared_ptr<Engine::Texture> Checkerboard()
{
    std::shared_ptr<Engine::Texture> texture = Engine::Texture::Create(CheckerSize, CheckerSize);
    for (int y = 0; y < CheckerSize; ++y)
    {
        for (int x = 0; x < CheckerSize; ++x)
            texture->SetPixel(x, y, (x + y) % 2 == 0 ? Engine::Color::White : Engine::Color::Black);
    }
    // Neighbouring pixels have opposite colours, so a filter that blends them would wash the
    // pattern out to grey.
    texture->filterMode = Engine::FilterMode::Point;
    texture->Apply();
    return texture;
}
} // namespace

void SampleLevel::OnComponentCreated()
{
    currentLevelState = LevelState::eWaiting;
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, {this, &SampleLevel::StartLevel});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, {this, &SampleLevel::LevelEnding});
}

void SampleLevel::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartLevel, {this, &SampleLevel::StartLevel});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelWin, {this, &SampleLevel::LevelEnding});
}

// An empty colour list leaves the present colour alone. With the six default colours, level 5
// takes the last one directly, while level 6 or -1 lies outside the list and gets a drawn index.
void SampleLevel::SetupLevel(int levelNumber)
{
    currentLevelNumber = levelNumber;
    if (levelColors.empty())
        return;

    const int count = static_cast<int>(levelColors.size());
    int index = levelNumber;
    if (levelNumber < 0 || levelNumber >= count)
    {
        // Past the list, the colour is drawn, the same one for the same level every time.
        const KeepRandomState keep;
        // Going through a signed 64-bit value gives negative levels a well-defined seed too, so -1
        // leads to the same colour each time.
        Engine::Random::Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(levelNumber)));
        index = Engine::Random::Range(0, count);
    }
    currentLevelColor = levelColors[static_cast<std::size_t>(index)];
}

void SampleLevel::OnComponentStarted()
{
    GenerateLevel();
    if (!oneAxisAnalog)
        oneAxisAnalog = Engine::Scenes::FindObjectOfType<Mobile::OneAxisAnalog>(true);
    if (!defaultLevelPanel)
        defaultLevelPanel = Engine::Scenes::FindObjectOfType<DefaultLevelPanel>(true);
}

void SampleLevel::GenerateLevel()
{
    // Has to live until the end of the function: MakeBuildings still draws from the seeded
    // generator, and only afterwards may other users of it get their own sequence back.
    const KeepRandomState keep;
    Engine::Random::Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(currentLevelNumber)));
    // The level number seeds the draw of `levelSeed`, which in turn seeds the layout. The same
    // number and settings thus give the same field, and the recorded seed is enough to draw that
    // field again.
    levelSeed = Engine::Random::Range(0, LargestSeed);
    Engine::Random::Seed(static_cast<std::uint64_t>(levelSeed));

    // The level is built while another scene may still be the active one: what it makes belongs to its own.
    Engine::Scene& scene = *Owner().OwningScene();
    Engine::SceneObject& environment = Engine::SceneObject::Create("Environment", scene);
    Engine::SceneObject& ground = Engine::SceneObject::Create("Ground", &environment);
    ground.SetLocalScale({100, 1, 100});
    ground.SetPosition({0, -0.5f, 0});
    AddShape(ground, Engine::Primitives::Plane(), Painted(currentLevelColor));

    MakeBuildings(environment);
    // The player must exist before the finish, which is placed relative to the player's position.
    MakePlayer(scene);
    MakeFinish(scene);
}

void SampleLevel::MakeBuildings(Engine::SceneObject& environment)
{
    // One material per wall colour, shared, so that the field draws in a few batches.
    std::vector<std::shared_ptr<Engine::Material>> walls;
    walls.reserve(Engine::Palette::Walls.size());
    for (const Engine::Color& wall : Engine::Palette::Walls)
        walls.push_back(Painted(wall));

    // Each building takes three draws in a fixed order: x, z and height. Adding, dropping or
    // reordering a draw shifts the sequence and changes the layout of existing levels.
    for (int i = 0; i < buildingCount; ++i)
    {
        float x = Engine::Random::Range(0.0f, levelWidth);
        // Even indices go to the negative side and odd ones to the positive, so the sides stay
        // balanced: 125 buildings split into 63 and 62.
        if (i % 2 == 0)
            x = -x;
        const float z = Engine::Random::Range(buildingStartZOffset, levelWinDistance + 25);
        const float height = Engine::Random::Range(2.5f, 8.0f);

        Engine::SceneObject& building = Engine::SceneObject::Create(fmt::format("Building_{:03}", i), &environment);
        building.SetLocalScale({1, height, 1});
        // Lifts the centre so that the foot rests at the ground's height of -0.5: a unit cube
        // scaled to height 4 has its centre at 1.5 and reaches from -0.5 to 3.5.
        building.SetPosition({x, height / 2 - 0.5f, z});
        // Needs at least one wall colour, since the index is taken modulo their number.
        AddShape(building, Engine::Primitives::Cube(), walls[static_cast<std::size_t>(i) % walls.size()]);
        // As a trigger the building reports the touch without blocking the player; that report is
        // what ends up in Lose.
        building.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    }
}

void SampleLevel::MakePlayer(Engine::Scene& scene)
{
    // A controller already present is used where it stands, with its own look and speeds; the cube
    // is built only when none is found.
    SamplePlayerController* controller = Engine::Scenes::FindObjectOfType<SamplePlayerController>();
    if (!controller)
    {
        Engine::SceneObject& cube = Engine::SceneObject::Create("Player", scene);
        AddShape(cube, Engine::Primitives::Cube(), Painted(Engine::Palette::Coral));
        cube.AddComponent<Engine::BoxCollider>();
        controller = &cube.AddComponent<SamplePlayerController>();
    }
    Engine::SceneObject& player = controller->Owner();
    player.SetName("Player");
    playerObject = &player;
    playerController = controller;
    controller->OnTouchBuilding += {this, &SampleLevel::Lose};

    // As a child of the player the camera follows the ride without code of its own; LevelEnding
    // takes it off again.
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->Owner().SetParent(&player);
    // The zero point for GetCurrentProgression, so a player that does not start at z 0 is still
    // measured by the distance ridden.
    playerStartZPosition = player.Position().z;
}

void SampleLevel::MakeFinish(Engine::Scene& scene)
{
    Engine::SceneObject& finish = Engine::SceneObject::Create("Final", scene);
    finish.SetLocalScale({20, 20, 20});
    finish.SetEulerAngles({-90, 0, 0});
    Engine::Vector3 position = playerObject ? playerObject->Position() : Engine::Vector3(0, 0, 0);
    // From a start at z 0 with the default distance, the finish stands at 49 while the win comes
    // past 50, so the player goes through the plane shortly before winning.
    position.z += levelWinDistance - 1;
    finish.SetPosition(position);

    std::shared_ptr<Engine::Material> material = Painted(Engine::Color(1, 1, 1, 0.5f), "Transparent/Diffuse");
    material->SetMainTexture(Checkerboard());
    AddShape(finish, Engine::Primitives::Plane(), std::move(material)).shadowCastingMode =
        Engine::ShadowCastingMode::Off;
}

SamplePlayerController* SampleLevel::PlayerController() const
{
    return playerController.Get();
}

// A start at z 3 and a position of z 28 over a distance of 50 give 25 / 50 = 0.5. The result is
// not clamped, and OnFrame relies on that, as it wins only above 1. A distance of zero or less
// gives 0 instead of a division.
float SampleLevel::GetCurrentProgression() const
{
    if (!playerObject || levelWinDistance <= 0)
        return 0;
    return (playerObject->Position().z - playerStartZPosition) / levelWinDistance;
}

void SampleLevel::StartLevel()
{
    currentLevelState = LevelState::ePlaying;
    if (playerController)
        playerController->SetPlayerActive(true);
}

void SampleLevel::OnFrame()
{
    if (currentLevelState != LevelState::ePlaying)
        return;

    // The controller forgets the stick after each of its frames, so the value has to be handed
    // over every frame; otherwise the player rides straight on.
    if (playerController && oneAxisAnalog)
        playerController->AnalogInput(oneAxisAnalog->GetAnalogValue());
    if (defaultLevelPanel)
    {
        const float progress = GetCurrentProgression();
        defaultLevelPanel->UpdateSlider(progress);
        if (progress > 1)
            Win();
    }
}

void SampleLevel::Win()
{
    // A level ends once: a second touch or a late win must not end it again.
    if (currentLevelState != LevelState::ePlaying)
        return;
    // LevelEnding listens to this same event, so a win by distance and a win by key share one
    // ending. It may already have stopped the player and set the state, in which case the lines
    // below merely repeat that.
    GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelWin, this);
    if (playerController)
        playerController->SetPlayerActive(false);
    currentLevelState = LevelState::eWon;
}

void SampleLevel::Lose()
{
    // Touches are reported in any state, so those before the start or after the end are dropped
    // here.
    if (currentLevelState != LevelState::ePlaying)
        return;
    GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelLose, this);
    if (playerController)
        playerController->SetPlayerActive(false);
    currentLevelState = LevelState::eLosed;
}

void SampleLevel::LevelEnding()
{
    // A win told by someone else (the development keys) ends the ride as well: the player stops, and a building
    // it touches afterwards cannot also lose the level.
    if (currentLevelState == LevelState::ePlaying)
    {
        if (playerController)
            playerController->SetPlayerActive(false);
        currentLevelState = LevelState::eWon;
    }
    // The ending turns the player's object, and a camera still attached to it would swing round
    // with it. A camera that has another parent is left where it is.
    if (Engine::Camera* camera = Engine::Camera::Main())
    {
        if (playerObject && camera->Owner().Parent() == playerObject.Get())
            camera->Owner().SetParent(nullptr);
    }
    if (playEndingAnimation)
        StartRoutine(EndingAnimation());
    else
        GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelFinished, this);
}

// Works with whatever is there: without a material the player only spins, and without a player the
// time still passes, so LevelFinished is raised in each case.
Engine::Routine SampleLevel::EndingAnimation()
{
    Engine::MeshRenderer* renderer = playerObject ? playerObject->GetComponent<Engine::MeshRenderer>() : nullptr;
    std::shared_ptr<Engine::Material> material = renderer ? renderer->OwnMaterial() : nullptr;
    // Taken once before the loop, so that each step blends from the original colour and not from
    // the result of the previous step.
    const Engine::Color startColor = material ? material->GetMainColor() : Engine::Color::White;

    float progress = 0;
    while (true)
    {
        const float t = std::min(progress, 1.0f);
        if (material)
            material->SetMainColor(Engine::Lerp(startColor, currentLevelColor, t));
        if (playerObject)
            playerObject->SetEulerAngles({0, 360 * t, 0});
        if (progress >= 1)
            break;
        co_yield Engine::NextFrame();
        // A frame of 0.2 seconds adds 0.25, which is a quarter turn. The end is tested after
        // drawing, so the last pass shows the full turn and the exact level colour.
        progress += Engine::Time::DeltaTime() / EndingDuration;
    }
    GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelFinished, this);
}

} // namespace Maldrek::Sample
