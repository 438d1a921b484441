/*
 * Plays a bicycle's wheel and kerb sounds through the sound manager. The start hook subscribes to
 * the kerb and level events and sets both wheels spinning; each frame then bends the back wheel's
 * pitch to the speed. The wheels stop on a loss, on a move to the next level or with the
 * component.
 */
#include "game/audio/AudioPlayerBike.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/audio/AudioManager.h"
#include "game/rider/BikeController.h"
#include "game/rider/SidewalkClimber.h"

#include <glm/geometric.hpp>

using Maldrek::Audio::AudioManager;
using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void AudioPlayerBike::OnComponentStarted()
{
    bikeController = Owner().GetComponent<BikeController>();
    if (sidewalkClimber)
    {
        sidewalkClimber->OnSidewalkEnter += {this, &AudioPlayerBike::PlaySidewalkIn};
        sidewalkClimber->OnSidewalkExit += {this, &AudioPlayerBike::PlaySidewalkOut};
    }
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &AudioPlayerBike::StopWheelsSounds});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::GoToNextLevel, {this, &AudioPlayerBike::StopWheelsSounds});
    subscribed = true;

    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlaySound(spinningWheelFront, 0);
        audio->PlaySound(spinningWheelBack, 0);
    }
}

void AudioPlayerBike::OnComponentDestroyed()
{
    // The flag is set only by the start hook, so a component destroyed before it started has
    // nothing to remove.
    if (subscribed)
    {
        if (sidewalkClimber)
        {
            sidewalkClimber->OnSidewalkEnter -= {this, &AudioPlayerBike::PlaySidewalkIn};
            sidewalkClimber->OnSidewalkExit -= {this, &AudioPlayerBike::PlaySidewalkOut};
        }
        GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &AudioPlayerBike::StopWheelsSounds});
        GlobalGameEvents::UnregisterEvent(GameEvent::Game::GoToNextLevel, {this, &AudioPlayerBike::StopWheelsSounds});
        subscribed = false;
    }
    // The wheels loop on sources of the sound manager, which outlives the level: a bicycle that goes without a loss
    // or a move to the next level must not leave them spinning.
    StopWheelsSounds();
}

void AudioPlayerBike::OnFrame()
{
    // The list may hold empty references, so the first live source is the one tuned.
    Engine::AudioSource* back = nullptr;
    for (const auto& source : spinningWheelBack.sources)
    {
        if (source)
        {
            back = source.Get();
            break;
        }
    }
    if (!back || !bikeController)
        return;

    // The two speeds lie on perpendicular axes, so 12 forward and 9 sideways give a speed of 15.
    const Engine::Vector3 velocity =
        bikeController->forwardSpeed * Engine::Vector3Forward + bikeController->lateralSpeed * Engine::Vector3Right;
    const float speed = glm::length(velocity);
    // At 15, halfway between 10 and 20, the default range of 0.9 to 1.1 gives a pitch of 1.0.
    back->pitch = Engine::Lerp(spinningWheelBackMinMaxPitch.x, spinningWheelBackMinMaxPitch.y,
                               Engine::InverseLerp(slowSpeed, fastSpeed, speed));
}

void AudioPlayerBike::PlaySidewalkIn()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(sidewalkIn, 0);
}

void AudioPlayerBike::PlaySidewalkOut()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(sidewalkOut, 0);
}

// May run twice for one bicycle, on a level event and again at destruction.
void AudioPlayerBike::StopWheelsSounds()
{
    // Silent when the sound manager has gone first, as it may when the game quits.
    if (AudioManager* audio = AudioManager::IsValid() ? AudioManager::Instance() : nullptr)
    {
        audio->StopSound(spinningWheelFront);
        audio->StopSound(spinningWheelBack);
    }
}
