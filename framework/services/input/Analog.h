#pragma once

#include "engine/core/Maths.h"

#include <cstdint>

namespace Maldrek::Mobile
{

/// What the virtual sticks share: which finger drives them.
class Analog
{
public:
    enum class EFingerTrackingType : std::int32_t
    {
        eOnlyFirstFinger = 0,      ///< Only finger 0 drives the stick.
        eRetrieveActiveFinger = 1, ///< The first held finger of 0 to 4.
    };
};

/// How a virtual stick places its centre.
class AnalogPlacement
{
public:
    enum class EAnalogPlacement : std::int32_t
    {
        eFixed = 0,
        eAdaptative = 1,
        eDynamic = 2,
    };

    /// The help text of the placement setting.
    static constexpr const char* tooltip =
        "Fixed : Fixed center\n"
        "Adaptative : The center appear where the interraction begins\n"
        "Dynamic : Like adaptative but the center will move if the interaction overflow the min/max analog "
        "positions\n";
};

/// The finger that drives a stick, read from `MobileInput`.
class AnalogHelper
{
public:
    /// The fingers that `eRetrieveActiveFinger` looks at, in order; the touch layer tracks only the first three.
    static constexpr int activeFingerCount = 5;

    static bool IsInteracting(Analog::EFingerTrackingType fingerTracking);
    /// The held driving finger's position in pixels, or zero when none is held.
    static Engine::Vector2 GetFingerPosition(Analog::EFingerTrackingType fingerTracking);
    /// The screen's width and height in pixels.
    static Engine::Vector2 ScreenSize();
};

} // namespace Maldrek::Mobile
