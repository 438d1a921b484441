#include "framework/services/input/OneAxisAnalog.h"

#include "framework/services/input/MobileInput.h"

#include <utility>

namespace Maldrek::Mobile
{

namespace
{
constexpr float centre = 0.5f;
}

void OneAxisAnalog::OnEnabled()
{
    // A stick switched on under a held finger (the rider's comes on as the camera's intro ends) would otherwise
    // keep an old centre and steer at once.
    centreOnHeldFinger = MobileInput::IsFingerPressing(0);
}

void OneAxisAnalog::OnFrame()
{
    isInterracting = AnalogHelper::IsInteracting(fingerTracking);
    if (!isInterracting)
    {
        centreOnHeldFinger = false;
        currentStickPosition = 0;
        return;
    }

    const Engine::Vector2 position = GetTouchScreenPosition(AnalogHelper::GetFingerPosition(fingerTracking));
    // The press that places the centre is always finger 0's, whichever finger drives the stick.
    UpdateCachedCenter(position, 0);
    if (std::exchange(centreOnHeldFinger, false) && MobileInput::IsFingerPressing(0) &&
        analogPlacement != AnalogPlacement::EAnalogPlacement::eFixed)
        cachedCenter = Axis(GetTouchScreenPosition(MobileInput::GetCurrentFingerPosition(0, true)));
    currentStickPosition = Engine::InverseLerp(cachedCenter - analogSize, cachedCenter + analogSize, Axis(position));
}

void OneAxisAnalog::UpdateCachedCenter(Engine::Vector2 fingerPos, int fingerIndex)
{
    const float axis = Axis(fingerPos);
    switch (analogPlacement)
    {
    case AnalogPlacement::EAnalogPlacement::eFixed:
        cachedCenter = fixedCenterPosition;
        break;
    case AnalogPlacement::EAnalogPlacement::eAdaptative:
        if (MobileInput::IsFingerFramePressed(fingerIndex))
            cachedCenter = axis;
        break;
    case AnalogPlacement::EAnalogPlacement::eDynamic:
        if (MobileInput::IsFingerFramePressed(fingerIndex))
            cachedCenter = axis;
        else if (axis < cachedCenter - analogSize)
            cachedCenter = axis + analogSize;
        else if (axis > cachedCenter + analogSize)
            cachedCenter = axis - analogSize;
        break;
    }
}

float OneAxisAnalog::GetAnalogValue() const
{
    if (!isInterracting)
        return 0;
    // The two halves scale on their own, so the limits need not be symmetric.
    if (currentStickPosition < centre)
        return Engine::Clamp01((centre - currentStickPosition) / centre) * minAnalogValue;
    return Engine::Clamp01((currentStickPosition - centre) / centre) * maxAnalogValue;
}

Engine::Vector2 OneAxisAnalog::GetTouchScreenPosition(Engine::Vector2 pos) const
{
    return pos / AnalogHelper::ScreenSize();
}

float OneAxisAnalog::Axis(Engine::Vector2 position) const
{
    return analogType == EAxisOrientation::eHorizontal ? position.x : position.y;
}

} // namespace Maldrek::Mobile
