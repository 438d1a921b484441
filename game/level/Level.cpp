/*
 * Runs one level scene from its start to its end. At the start it looks up the rider, the finish
 * and the helpers and initialises them in sequence. After that the game-flow events move the
 * state, and a frame does work only while the state is Playing. That frame work may itself end the
 * level by dispatching LevelLose, which comes back to this component through its own handler.
 */
#include "game/level/Level.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "framework/services/flow/IGameManager.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "game/audio/AudioPlayerCollisions.h"
#include "game/audio/MusicManager.h"
#include "game/camera/CameraEffects.h"
#include "game/level/Ending.h"
#include "game/level/IntroGenerator.h"
#include "game/level/LevelProgressionValue.h"
#include "game/rider/BikeController.h"
#include "game/rider/PedalCrankController.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/scoring/ScoreKeeper.h"

#include <cmath>

using Maldrek::Game::GlobalGameEvents;
using Maldrek::Helper::SceneObjectHelper;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void Level::OnComponentCreated()
{
    currentLevelState = e_levelState::Waiting;
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &Level::Event_StartLevel});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelWin, {this, &Level::Event_LevelWin});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &Level::Event_LevelLose});
}

void Level::OnComponentDestroyed()
{
    // These mirror the three registrations made at creation. Add or remove them in pairs, or an
    // event could reach a component that is already destroyed.
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &Level::Event_StartLevel});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelWin, {this, &Level::Event_LevelWin});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &Level::Event_LevelLose});
}

void Level::OnComponentStarted()
{
    oneAxisAnalog = SceneObjectHelper::FindObjectOfType<Maldrek::Mobile::OneAxisAnalog>(true);
    defaultLevelPanel = SceneObjectHelper::FindObjectOfType<Maldrek::DefaultLevelPanel>(true);
    ShowLevelNumber();
    SetupLevel();
}

void Level::ShowLevelNumber()
{
    // The stored number counts from 0; a player counts from 1, as the progress bar does. A number panel that
    // fills itself in shows the stored number and is left alone.
    auto* numberPanel = SceneObjectHelper::FindObjectOfType<Maldrek::DefaultLevelNumberPanel>(true);
    if (numberPanel && !numberPanel->automaticLevelNumber && Maldrek::IGameManager::IsValid())
        numberPanel->SetLevelNumber(Maldrek::IGameManager::Instance()->GetLevelNumber() + 1);
}

void Level::SetupLevel()
{
    // The lookups come before the Initialize calls because those calls rely on them: the camera
    // effects are handed bikeController, the progression reads ending, and SetEndingPoint can only
    // measure when playerController is set.
    playerController = SceneObjectHelper::FindObjectOfType<PlayerController>();
    bikeController = SceneObjectHelper::FindObjectOfType<BikeController>();
    introGenerator = SceneObjectHelper::FindObjectOfType<IntroGenerator>();
    ending = SceneObjectHelper::FindObjectOfType<Ending>();
    musicManager = SceneObjectHelper::FindObjectOfType<MusicManager>();
    playerInput = SceneObjectHelper::FindObjectOfType<PlayerInput>();

    if (auto* effects = SceneObjectHelper::FindObjectOfType<CameraEffects>())
        effects->Initialize(bikeController.Get());

    if (auto* crank = SceneObjectHelper::FindObjectOfType<PedalCrankController>())
        crank->Initialize();
    if (auto* scoreKeeper = SceneObjectHelper::FindObjectOfType<ScoreKeeper>())
        scoreKeeper->Initialize();
    if (auto* collisionSounds = SceneObjectHelper::FindObjectOfType<AudioPlayerCollisions>())
        collisionSounds->Initialize();

    // The start is the playerZPositionIntro setting and not the rider's current place, so this may
    // run before the rider is moved there. With a start of -32.5, a finish at z 400 and the
    // default scaler, 432.5 metres give 43.25, stored as 43 points.
    if (auto* progression = SceneObjectHelper::FindObjectOfType<LevelProgressionValue>(); progression && ending)
        progression->Initialize(playerZPositionIntro, ending->Owner().Position().z);

    // The rider goes to the intro position first, so that the distance to the finish is measured from there.
    if (introGenerator)
        introGenerator->Initialize();
    if (ending)
        ending->Initialize();
    if (musicManager)
        musicManager->Initialize();
    if (playerInput)
        playerInput->Initialize();
}

void Level::SetEndingPoint(Engine::SceneObject& point)
{
    // The distance is a straight line in all three axes, taken once from where the rider stands at
    // this call. A call after the rider has set off would shorten the scale that the progress bar
    // is measured on.
    endingPoint = &point;
    if (playerController)
        distanceStartEnd = glm::distance(playerController->Owner().Position(), point.Position());
}

void Level::Event_StartLevel()
{
    currentLevelState = e_levelState::Playing;
}

void Level::Event_LevelWin()
{
    // Leaving Playing ends the lean check and the progress updates, and the stick is switched off
    // so that it takes no more steering after the win.
    currentLevelState = e_levelState::Finished;
    if (oneAxisAnalog)
        oneAxisAnalog->SetEnabled(false);
}

void Level::Event_LevelLose()
{
    currentLevelState = e_levelState::Lost;
}

void Level::OnFrame()
{
    if (currentLevelState != e_levelState::Playing)
        return;

    // The lean check comes first. In the frame that loses the level, the progress is still updated
    // once more, and from the next frame on the state stops both.
    CheckLeanLoss();
    UpdateProgress();
}

void Level::CheckLeanLoss()
{
    if (!bikeController || !playerController)
        return;
    // The limit itself is still allowed, on either side: with a maximum of 45, angles of 45 and
    // -45 ride on while -46 falls. A rider who is no longer playing cannot lose the level here.
    if (std::abs(bikeController->currentAngle) <= bikeController->maxLateralAngle || !playerController->playing)
        return;

    if (Maldrek::HapticsManager::IsValid())
        Maldrek::HapticsManager::Instance()->Trigger(Maldrek::HapticsManager::EHapticFeedback::ImpactHeavy);
    // The handlers run within the dispatch: the state is `Lost` and the rider no longer playing after it.
    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLose, this);
    // Only a loss by leaning raises this callback. A LevelLose dispatched from elsewhere changes
    // the state through Event_LevelLose without it.
    OnPlayerFall();
}

void Level::UpdateProgress()
{
    // A finish at the rider's own place has no length to measure progress along.
    if (!defaultLevelPanel || !endingPoint || !playerController || distanceStartEnd <= 0)
        return;

    // Only z counts here. With a distance of 200 and the finish at z 167.5, a rider at -32.5 gives
    // 0, at 67.5 gives 0.5 and at the finish gives 1. Beyond the finish the absolute value makes
    // the bar fall again.
    const float riderZ = playerController->Owner().Position().z;
    const float endZ = endingPoint->Position().z;
    defaultLevelPanel->UpdateSlider(1 - std::abs((riderZ - endZ) / distanceStartEnd));
}
