#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "framework/services/input/Analog.h"

#include <cstdint>

namespace Maldrek::Mobile
{

/// A two-axis virtual stick: the held finger moves an invisible knob within a rectangle or a circle, and the
/// knob's place gives a signed value on each axis. It draws nothing.
class TwoAxisAnalog : public Engine::Behaviour
{
public:
    enum class EStickShape : std::int32_t
    {
        eCircle = 0,
        eRect = 1,
    };

    static void Describe(auto& fields)
    {
        fields("minAnalogValue", &TwoAxisAnalog::minAnalogValue);
        fields("maxAnalogValue", &TwoAxisAnalog::maxAnalogValue);
        fields("stickShape", &TwoAxisAnalog::stickShape);
        fields("analogPlacement", &TwoAxisAnalog::analogPlacement);
        fields("fingerTracking", &TwoAxisAnalog::fingerTracking);
        fields("fixedCenterPosition", &TwoAxisAnalog::fixedCenterPosition);
        fields("analogSize", &TwoAxisAnalog::analogSize);
        fields("automaticSizeOnYAxis", &TwoAxisAnalog::automaticSizeOnYAxis);
    }

    Engine::Vector2 minAnalogValue{-1, -1};
    Engine::Vector2 maxAnalogValue{1, 1};
    EStickShape stickShape = EStickShape::eRect;
    AnalogPlacement::EAnalogPlacement analogPlacement = AnalogPlacement::EAnalogPlacement::eAdaptative;
    Analog::EFingerTrackingType fingerTracking = Analog::EFingerTrackingType::eOnlyFirstFinger;
    Engine::Vector2 fixedCenterPosition{0.5f, 0.5f}; ///< Fractions of the screen.
    Engine::Vector2 analogSize{0.2f, 0.2f};          ///< Half the knob's travel, as fractions of the screen.
    /// Derive the height of the travel from its width, so that it has the same length in pixels on both axes.
    bool automaticSizeOnYAxis = false;

    Engine::Vector2 currentStickPosition{0, 0}; ///< The knob, 0 to 1 on each axis; 0.5 at the centre.
    bool isInterracting = false;
    Engine::Vector2 cachedCenter{0, 0}; ///< Fractions of the screen.

    /// (-1, -1) to (1, 1) with the defaults; zero while no finger drives it.
    Engine::Vector2 GetAnalogValue() const;
    /// One axis of the value: a knob place of 0 to 1 mapped to `min` below the centre and `max` above it.
    float RetrieveAnalogValue(float val, float min, float max) const;
    /// A pixel position as a fraction of the screen's width and height.
    Engine::Vector2 GetTouchScreenPosition(Engine::Vector2 pos) const;
    /// Moves the centre as the placement says, from the finger's screen fraction; a press is looked for on
    /// `fingerIndex`.
    void UpdateCachedCenter(Engine::Vector2 fingerPos, int fingerIndex);
    Engine::Vector2 GetScreenSize() const; ///< In pixels.

protected:
    void OnComponentCreated() override;
    void OnFrame() override;
};

} // namespace Maldrek::Mobile
