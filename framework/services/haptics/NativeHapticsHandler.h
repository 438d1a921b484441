#pragma once

#include "framework/services/haptics/HapticsHandler.h"

#include <memory>

namespace Engine
{
class Rumble;
}

namespace Maldrek
{

/// The haptics of the device: each kind of feedback is a pulse of a game controller's rumble motors, and a
/// global switch silences them all.
class NativeHapticsHandler : public HapticsHandler
{
public:
    /// None when the device has no rumble to drive.
    static std::unique_ptr<NativeHapticsHandler> Create(const Engine::SceneObject& managerObject);

    NativeHapticsHandler(const Engine::SceneObject& managerObject, std::unique_ptr<Engine::Rumble> rumble);
    ~NativeHapticsHandler() override;

    void TriggerSelectionChange() override;
    void TriggerImpactLight() override;
    void TriggerImpactMedium() override;
    void TriggerImpactHeavy() override;
    void TriggerNotifySuccess() override;
    void TriggerNotifyFailure() override;
    bool IsHapticsAvailable() override { return true; }
    /// Off stops the motors, and every pulse until it is on again.
    void SetHapticsEnabled(bool enabled) override;

    /// One pulse of the motors: strengths from 0 to 1, and a length in seconds.
    struct Pulse
    {
        float lowStrength = 0;
        float highStrength = 0;
        float seconds = 0;
    };

private:
    void Play(const Pulse& pulse);

    std::unique_ptr<Engine::Rumble> rumble;
    bool enabled = true;
    bool pulsed = false; ///< Since it was last switched, so that switching off stops a pulse that may run.
};

} // namespace Maldrek
