#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Callback.h"
#include "engine/core/Curve.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

/// What one curve of a clip drives on the object it is bound to.
enum class ClipProperty : std::uint8_t
{
    PositionX, ///< Local position, in metres.
    PositionY,
    PositionZ,
    EulerX, ///< Local rotation as Euler angles, in degrees (applied z, then x, then y).
    EulerY,
    EulerZ,
    RotationX, ///< Local rotation as quaternion components, normalised when applied.
    RotationY,
    RotationZ,
    RotationW,
    ScaleX, ///< Local scale.
    ScaleY,
    ScaleZ,
    Active,         ///< The object's own active flag: active above 0.5.
    ComponentFloat, ///< A named property of a component that implements `AnimatedProperties`.
};

/// One curve of a clip and what it drives: a property of the object at `path`, relative to the animated object.
struct ClipCurve
{
    static void Describe(auto& fields)
    {
        fields("path", &ClipCurve::path);
        fields("property", &ClipCurve::property);
        fields("component", &ClipCurve::component);
        fields("propertyName", &ClipCurve::propertyName);
        fields("curve", &ClipCurve::curve);
    }

    std::string path; ///< Names separated by "/", as "Body/Arm"; empty for the animated object itself.
    ClipProperty property = ClipProperty::PositionX;
    std::string component;    ///< For `ComponentFloat`: the registered type name; empty takes the first that fits.
    std::string propertyName; ///< For `ComponentFloat`: the property, as "alpha".
    AnimationCurve curve;     ///< Over the clip's time, in seconds.
};

/// A method called by name on the components of the animated object when the clip's time passes `time`.
struct AnimationEvent
{
    static void Describe(auto& fields)
    {
        fields("time", &AnimationEvent::time);
        fields("method", &AnimationEvent::method);
        fields("argument", &AnimationEvent::argument);
    }

    float time = 0; ///< Seconds into the clip, within [0, length].
    std::string method;
    MethodArgument argument; ///< Passed to a method that takes one; none by default.
};

/// A stretch of animation: curves over time that drive transforms, active flags and component properties of an
/// object and its children, and events that call their methods. Stored in the data folder as JSON.
class AnimationClip : public DataAsset
{
public:
    static void Describe(auto& fields)
    {
        fields("name", &AnimationClip::name);
        fields("length", &AnimationClip::length);
        fields("loop", &AnimationClip::loop);
        fields("curves", &AnimationClip::curves);
        fields("events", &AnimationClip::events);
    }

    void AddCurve(std::string path, ClipProperty property, AnimationCurve curve);
    void AddCurve(std::string path, std::string component, std::string propertyName, AnimationCurve curve);
    void AddEvent(float time, std::string method, MethodArgument argument = {});

    /// Puts the events in order of time, as the player needs them; loading calls it.
    void Sort();

    std::string name; ///< What the game asks for, as "Dodging Back".
    float length = 1; ///< Seconds.
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events; ///< In order of time.
};

} // namespace Engine
