#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/services/audio/AudioObject.h"

class CarBehavior;

/// A traffic car's engine, which runs as long as the car, and its brakes.
class AudioCar : public Engine::Behaviour
{
public:
    using AudioObject = Maldrek::Audio::AudioObject;

    static void Describe(auto& fields)
    {
        fields("carEngine", &AudioCar::carEngine);
        fields("carBrake", &AudioCar::carBrake);
        fields("carBehavior", &AudioCar::carBehavior);
    }

    AudioObject carEngine;
    AudioObject carBrake;
    /// The car's behaviour, on this object unless set.
    Engine::Ref<CarBehavior> carBehavior;

    void PlayBrake();

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;
};
