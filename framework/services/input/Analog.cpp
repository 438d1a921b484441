/*
 * Answers whether a finger drives a stick, and where that finger is, by asking `MobileInput`
 * afresh on each call. Both lookups pick the finger by the same rule, so the position belongs to
 * the finger that made the stick active.
 */
#include "framework/services/input/Analog.h"

#include "engine/device/Application.h"
#include "framework/services/input/MobileInput.h"

namespace Maldrek::Mobile
{

bool AnalogHelper::IsInteracting(Analog::EFingerTrackingType fingerTracking)
{
    if (fingerTracking == Analog::EFingerTrackingType::eOnlyFirstFinger)
        return MobileInput::IsFingerPressing(0);
    for (int finger = 0; finger < activeFingerCount; ++finger)
        if (MobileInput::IsFingerPressing(finger))
            return true;
    return false;
}

Engine::Vector2 AnalogHelper::GetFingerPosition(Analog::EFingerTrackingType fingerTracking)
{
    if (fingerTracking == Analog::EFingerTrackingType::eOnlyFirstFinger)
        return MobileInput::GetCurrentFingerPosition(0, true);
    // With fingers 1 and 2 held, finger 1 wins; once it lifts, the next call answers with finger
    // 2.
    for (int finger = 0; finger < activeFingerCount; ++finger)
        if (MobileInput::IsFingerPressing(finger))
            return MobileInput::GetCurrentFingerPosition(finger, true);
    return Engine::Vector2Zero;
}

Engine::Vector2 AnalogHelper::ScreenSize()
{
    Engine::Application* application = Engine::Application::Current();
    // The sticks divide by this size, so (1, 1) leaves a position unchanged where zero would break
    // the division.
    if (!application)
        return Engine::Vector2One;
    const Engine::ScreenInfo screen = application->GetDevice().Screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

} // namespace Maldrek::Mobile
