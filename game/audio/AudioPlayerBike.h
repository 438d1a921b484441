#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/services/audio/AudioObject.h"

class BikeController;
class SidewalkClimber;

/// The bicycle's own sounds: the two wheels spinning, the back one higher as the bicycle goes faster, and the bumps
/// up and down the kerb.
class AudioPlayerBike : public Engine::Behaviour
{
public:
    using AudioObject = Maldrek::Audio::AudioObject;

    static void Describe(auto& fields)
    {
        fields("sidewalkClimber", &AudioPlayerBike::sidewalkClimber);
        fields("sidewalkIn", &AudioPlayerBike::sidewalkIn);
        fields("sidewalkOut", &AudioPlayerBike::sidewalkOut);
        fields("spinningWheelFront", &AudioPlayerBike::spinningWheelFront);
        fields("spinningWheelBack", &AudioPlayerBike::spinningWheelBack);
        fields("spinningWheelBackMinMaxPitch", &AudioPlayerBike::spinningWheelBackMinMaxPitch);
    }

    /// Metres per second at which the back wheel reaches the low and the high end of its pitch range.
    static constexpr float slowSpeed = 10;
    static constexpr float fastSpeed = 20;

    Engine::Ref<SidewalkClimber> sidewalkClimber; ///< The rider's.
    AudioObject sidewalkIn;                       ///< Up the kerb.
    AudioObject sidewalkOut;                      ///< Down the kerb.
    AudioObject spinningWheelFront;
    AudioObject spinningWheelBack;
    Engine::Vector2 spinningWheelBackMinMaxPitch{0.9f, 1.1f};
    Engine::Ref<BikeController> bikeController; ///< The one on this object, found at the start hook.

    void PlaySidewalkIn();
    void PlaySidewalkOut();
    void StopWheelsSounds();

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    bool subscribed = false;
};
