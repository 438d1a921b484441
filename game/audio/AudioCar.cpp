/*
 * Starts a car's engine sound with the component and plays the brake sound each time the car's
 * behaviour raises OnBrake.
 */
#include "game/audio/AudioCar.h"

#include "engine/scene/SceneObject.h"
#include "framework/services/audio/AudioManager.h"
#include "game/traffic/CarBehavior.h"

using Maldrek::Audio::AudioManager;

void AudioCar::OnComponentStarted()
{
    if (!carBehavior)
        carBehavior = Owner().GetComponent<CarBehavior>();
    // A sound with no source object set comes from this car. This must be settled before PlaySound
    // is called below.
    if (!carEngine.transformOfSource)
        carEngine.transformOfSource = &Owner();
    if (!carBrake.transformOfSource)
        carBrake.transformOfSource = &Owner();
    if (carBehavior)
        carBehavior->OnBrake += {this, &AudioCar::PlayBrake};
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(carEngine, 0);
}

void AudioCar::OnComponentDestroyed()
{
    if (carBehavior)
        carBehavior->OnBrake -= {this, &AudioCar::PlayBrake};
}

void AudioCar::PlayBrake()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(carBrake, 0);
}
