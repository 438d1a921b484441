/*
 * Each frame turns the driving finger's pixel position into a screen fraction, settles the centre,
 * and then places the knob relative to that centre. `GetAnalogValue` only converts the stored knob
 * place, so it answers for the last `OnFrame`. The order matters: a press that moves the centre
 * has to do so before the knob is computed, so that the stick starts at zero.
 */
#include "framework/services/input/TwoAxisAnalog.h"

#include "framework/services/input/MobileInput.h"

namespace Maldrek::Mobile
{

namespace
{
constexpr float centre = 0.5f;
}

void TwoAxisAnalog::OnComponentCreated()
{
    // Checked only at creation; setting `stickShape` to the circle later does not turn this on.
    if (stickShape == EStickShape::eCircle)
        automaticSizeOnYAxis = true;
}

void TwoAxisAnalog::OnFrame()
{
    if (automaticSizeOnYAxis)
    {
        const Engine::Vector2 screen = GetScreenSize();
        // On a 1920 by 1080 screen, a width of 0.2 gives a height of about 0.356, which is 384
        // pixels on both axes. It is recomputed each frame, so it follows a change of screen size.
        analogSize.y = analogSize.x * screen.x / screen.y;
    }

    isInterracting = AnalogHelper::IsInteracting(fingerTracking);
    // The knob keeps its last place here; `GetAnalogValue` answers zero through `isInterracting`.
    if (!isInterracting)
        return;

    const Engine::Vector2 position = GetTouchScreenPosition(AnalogHelper::GetFingerPosition(fingerTracking));
    UpdateCachedCenter(position, 0);
    // With the centre at 0.5 and a size of 0.2, a finger at 0.6 is three quarters of the way from
    // 0.3 to 0.7, so the knob is at 0.75.
    currentStickPosition = {
        Engine::InverseLerp(cachedCenter.x - analogSize.x, cachedCenter.x + analogSize.x, position.x),
        Engine::InverseLerp(cachedCenter.y - analogSize.y, cachedCenter.y + analogSize.y, position.y)};

    if (stickShape == EStickShape::eCircle)
    {
        const Engine::Vector2 fromCentre = currentStickPosition - Engine::Vector2{centre, centre};
        // Pulls the knob back to the rim along its own direction: (1, 1) becomes about (0.85,
        // 0.85).
        if (Engine::Magnitude(fromCentre) > centre)
            currentStickPosition = Engine::Vector2{centre, centre} + Engine::Normalized(fromCentre) * centre;
    }
}

void TwoAxisAnalog::UpdateCachedCenter(Engine::Vector2 fingerPos, int fingerIndex)
{
    switch (analogPlacement)
    {
    case AnalogPlacement::EAnalogPlacement::eFixed:
        cachedCenter = fixedCenterPosition;
        return;
    case AnalogPlacement::EAnalogPlacement::eAdaptative:
        if (MobileInput::IsFingerFramePressed(fingerIndex))
            cachedCenter = fingerPos;
        return;
    case AnalogPlacement::EAnalogPlacement::eDynamic:
        break;
    }

    // Tested before the drag below, since a new press far from the old centre would otherwise pull
    // that centre along and start at full deflection.
    if (MobileInput::IsFingerFramePressed(fingerIndex))
    {
        cachedCenter = fingerPos;
        return;
    }
    const Engine::Vector2 offset = fingerPos - cachedCenter;
    if (stickShape == EStickShape::eCircle)
    {
        if (Engine::Magnitude(offset) > analogSize.x)
            cachedCenter = fingerPos - Engine::Normalized(offset) * analogSize.x;
        return;
    }
    // Each axis drags the centre on its own. With the centre at 0.5 and a size of 0.2, a finger at
    // 0.8 moves the centre to 0.6, which leaves the knob at the end of its travel.
    for (int axis = 0; axis < 2; ++axis)
    {
        if (offset[axis] < -analogSize[axis])
            cachedCenter[axis] = fingerPos[axis] + analogSize[axis];
        else if (offset[axis] > analogSize[axis])
            cachedCenter[axis] = fingerPos[axis] - analogSize[axis];
    }
}

Engine::Vector2 TwoAxisAnalog::GetAnalogValue() const
{
    if (!isInterracting)
        return Engine::Vector2Zero;
    return {RetrieveAnalogValue(currentStickPosition.x, minAnalogValue.x, maxAnalogValue.x),
            RetrieveAnalogValue(currentStickPosition.y, minAnalogValue.y, maxAnalogValue.y)};
}

float TwoAxisAnalog::RetrieveAnalogValue(float val, float min, float max) const
{
    // Each half is scaled by its own limit: with -1 and 2, a knob at 0.25 gives -0.5 and one at
    // 0.75 gives 1.
    if (val < centre)
        return Engine::Clamp01((centre - val) / centre) * min;
    return Engine::Clamp01((val - centre) / centre) * max;
}

Engine::Vector2 TwoAxisAnalog::GetTouchScreenPosition(Engine::Vector2 pos) const
{
    return pos / GetScreenSize();
}

Engine::Vector2 TwoAxisAnalog::GetScreenSize() const
{
    return AnalogHelper::ScreenSize();
}

} // namespace Maldrek::Mobile
