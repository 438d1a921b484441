#include "game/audio/AudioCar.h"

#include "engine/scene/SceneObject.h"
#include "framework/services/audio/AudioManager.h"

using Maldrek::Audio::AudioManager;

void AudioCar::OnComponentStarted()
{
    // Once traffic cars exist: carBehavior, when not set, is the CarBehavior on this object.
    if (!carEngine.transformOfSource)
        carEngine.transformOfSource = &Owner();
    if (!carBrake.transformOfSource)
        carBrake.transformOfSource = &Owner();
    // Once traffic cars exist: PlayBrake follows the car's OnBrake.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(carEngine, 0);
}

void AudioCar::OnComponentDestroyed()
{
    // Once traffic cars exist: PlayBrake comes off the car's OnBrake, when there is a car.
}

void AudioCar::PlayBrake()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(carBrake, 0);
}
