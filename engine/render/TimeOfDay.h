#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine
{

class Atmosphere;
class Light;

enum class DayTime : std::uint8_t
{
    Morning,
    Noon,
    Dusk,
};

/// Lights the street for a time of day: it turns and tints the sun, and sets the sky, the haze and the light in the
/// shade of the atmosphere. A morning is low, gold and pale; a noon high and clear; a dusk low, rose and violet. The
/// shade stays coloured at every hour. It lights the scene when it is enabled and at every change.
class TimeOfDay : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("sun", &TimeOfDay::sun);
        fields("atmosphere", &TimeOfDay::atmosphere);
        fields("time", &TimeOfDay::time);
        fields.Method("Next", &TimeOfDay::Next);
    }

    Ref<Light> sun;
    Ref<Atmosphere> atmosphere;
    DayTime time = DayTime::Noon; ///< Set through `SetTime`, which lights the scene for it.

    DayTime Time() const { return time; }
    void SetTime(DayTime to);
    /// Morning, noon, dusk and round again.
    void Next();

protected:
    void OnEnabled() override;

private:
    void Apply();
};

} // namespace Engine
