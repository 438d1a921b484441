#pragma once

#include <string_view>

namespace Engine
{

/// Named float properties of a component that animation clips can drive, such as a UI image's alpha or fill
/// amount. A component implements it beside its base class; the animator finds a property by name once,
/// when it binds, and from then on reads and writes it by the index it was given.
class AnimatedProperties
{
public:
    /// The index of a property, or -1 when the component has none of that name.
    virtual int FindAnimatedProperty(std::string_view name) const = 0;
    virtual float GetAnimatedProperty(int index) const = 0;
    virtual void SetAnimatedProperty(int index, float value) = 0;

protected:
    ~AnimatedProperties() = default;
};

} // namespace Engine
