/*
 * Plays each kind of feedback as a fixed pulse on the device's rumble motors. `Create` opens the
 * rumble and hands its ownership to the new handler; the trigger methods then all go through
 * `Play`, which obeys the switch and notes that a pulse was sent. `SetHapticsEnabled` uses that
 * note to decide whether the motors need stopping.
 */
#include "framework/services/haptics/NativeHapticsHandler.h"

#include "engine/device/Application.h"
#include "engine/device/Rumble.h"

namespace Maldrek
{

namespace
{
// The feel of each kind of feedback. A tick and a light tap buzz; impacts shake harder and longer; a
// success is a bright buzz and a failure a long, dull shake.
constexpr NativeHapticsHandler::Pulse SelectionTick{0.0f, 0.35f, 0.03f};
constexpr NativeHapticsHandler::Pulse LightImpact{0.25f, 0.45f, 0.05f};
constexpr NativeHapticsHandler::Pulse MediumImpact{0.55f, 0.6f, 0.08f};
constexpr NativeHapticsHandler::Pulse HeavyImpact{1.0f, 0.8f, 0.14f};
constexpr NativeHapticsHandler::Pulse SuccessNotification{0.2f, 0.7f, 0.16f};
constexpr NativeHapticsHandler::Pulse FailureNotification{0.85f, 0.3f, 0.3f};
constexpr NativeHapticsHandler::Pulse Silence{0.0f, 0.0f, 0.0f};
} // namespace

std::unique_ptr<NativeHapticsHandler> NativeHapticsHandler::Create(const Engine::SceneObject& managerObject)
{
    Engine::Application* application = Engine::Application::Current();
    // A null result here or below makes `HapticsManager` fall back on the logging base handler.
    if (!application)
        return nullptr;
    auto rumble = application->GetDevice().OpenRumble();
    if (!rumble)
        return nullptr;
    return std::make_unique<NativeHapticsHandler>(managerObject, std::move(rumble));
}

NativeHapticsHandler::NativeHapticsHandler(const Engine::SceneObject& managerObject,
                                           std::unique_ptr<Engine::Rumble> rumble)
    : HapticsHandler(managerObject)
    , rumble(std::move(rumble))
{
}

// Defined here because the header only forward-declares `Engine::Rumble`, and destroying the
// `unique_ptr` needs the complete type.
NativeHapticsHandler::~NativeHapticsHandler() = default;

void NativeHapticsHandler::Play(const Pulse& pulse)
{
    if (!enabled)
        return;
    rumble->Play(pulse.lowStrength, pulse.highStrength, pulse.seconds);
    // Set only after a pulse was really sent; one refused by the switch leaves nothing to stop.
    pulsed = true;
}

void NativeHapticsHandler::TriggerSelectionChange()
{
    Play(SelectionTick);
}

void NativeHapticsHandler::TriggerImpactLight()
{
    Play(LightImpact);
}

void NativeHapticsHandler::TriggerImpactMedium()
{
    Play(MediumImpact);
}

void NativeHapticsHandler::TriggerImpactHeavy()
{
    Play(HeavyImpact);
}

void NativeHapticsHandler::TriggerNotifySuccess()
{
    Play(SuccessNotification);
}

void NativeHapticsHandler::TriggerNotifyFailure()
{
    Play(FailureNotification);
}

void NativeHapticsHandler::SetHapticsEnabled(bool enable)
{
    // Tests the old `enabled` before it is overwritten. After a pulse, the first switch-off sends
    // zero strengths; a second one sends nothing, as `enabled` is already false.
    if (enabled && !enable && pulsed)
        rumble->Play(Silence.lowStrength, Silence.highStrength, Silence.seconds);
    enabled = enable;
    pulsed = false;
}

} // namespace Maldrek
