#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "framework/services/input/Analog.h"

#include <cstdint>

namespace Maldrek::Mobile
{

/// A one-axis virtual stick: the held finger's position along one axis of the screen moves an invisible knob,
/// and the knob's place gives a signed value. The rider steers with it. It draws nothing.
class OneAxisAnalog : public Engine::Behaviour
{
public:
    enum class EAxisOrientation : std::int32_t
    {
        eHorizontal = 0, ///< The stick reads x.
        eVertical = 1,   ///< The stick reads y.
    };

    static void Describe(auto& fields)
    {
        fields("minAnalogValue", &OneAxisAnalog::minAnalogValue);
        fields("maxAnalogValue", &OneAxisAnalog::maxAnalogValue);
        fields("analogType", &OneAxisAnalog::analogType);
        fields("fingerTracking", &OneAxisAnalog::fingerTracking);
        fields("analogPlacement", &OneAxisAnalog::analogPlacement);
        fields("fixedCenterPosition", &OneAxisAnalog::fixedCenterPosition);
        fields("analogSize", &OneAxisAnalog::analogSize);
    }

    float minAnalogValue = -1; ///< The value at the low end of the travel.
    float maxAnalogValue = 1;  ///< The value at the high end.
    EAxisOrientation analogType = EAxisOrientation::eHorizontal;
    Analog::EFingerTrackingType fingerTracking = Analog::EFingerTrackingType::eOnlyFirstFinger;
    AnalogPlacement::EAnalogPlacement analogPlacement = AnalogPlacement::EAnalogPlacement::eAdaptative;
    float fixedCenterPosition = 0.5f; ///< The centre of a fixed stick, as a fraction of the screen.
    /// Half the knob's travel, as a fraction of the screen's width (horizontal) or height (vertical).
    float analogSize = 0.3f;

    float currentStickPosition = 0; ///< The knob, 0 to 1 across the travel; 0.5 at the centre.
    bool isInterracting = false;    ///< A finger drove the stick at the last update.
    float cachedCenter = 0.5f;      ///< The centre, as a fraction of the screen.

    /// -1 to 1 with the defaults: 0 at the centre, `minAnalogValue` and `maxAnalogValue` at the ends; 0 while
    /// no finger drives it.
    float GetAnalogValue() const;
    /// A pixel position as a fraction of the screen's width and height.
    Engine::Vector2 GetTouchScreenPosition(Engine::Vector2 pos) const;
    /// Moves the centre as the placement says, from the finger's screen fraction; a press is looked for on
    /// `fingerIndex`.
    void UpdateCachedCenter(Engine::Vector2 fingerPos, int fingerIndex);

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float Axis(Engine::Vector2 position) const;

    /// Finger 0 was already down when the stick came on: its press was never seen, so the stick centres on it.
    bool centreOnHeldFinger = false;
};

} // namespace Maldrek::Mobile
