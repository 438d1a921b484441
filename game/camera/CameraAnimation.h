#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Maths.h"

#include <vector>

/// One timed camera shot, placed relative to the followed rider: the camera glides from `startPoint` to
/// `endPoint` along `curve` while it holds one rotation and one field of view.
struct CameraAnimationEntry
{
    static void Describe(auto& fields)
    {
        fields("startPoint", &CameraAnimationEntry::startPoint);
        fields("endPoint", &CameraAnimationEntry::endPoint);
        fields("rotation", &CameraAnimationEntry::rotation);
        fields("fov", &CameraAnimationEntry::fov);
        fields("duration", &CameraAnimationEntry::duration);
        fields("curve", &CameraAnimationEntry::curve);
        fields("active", &CameraAnimationEntry::active);
    }

    Engine::Vector3 startPoint{0, 0, 0}; ///< Offset from the rider, in metres.
    Engine::Vector3 endPoint{0, 0, 0};   ///< Offset from the rider, in metres.
    Engine::Vector3 rotation{0, 0, 0};   ///< Euler angles, in degrees.
    float fov = 60;                      ///< Vertical field of view, in degrees.
    float duration = 1;                  ///< Seconds of game time.
    /// Over 0..1: how far from the start point toward the end point the camera is.
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool active = true; ///< An inactive shot is skipped.
};

/// A list of camera shots, played in order.
struct CameraAnimation
{
    static void Describe(auto& fields) { fields("entries", &CameraAnimation::entries); }

    std::vector<CameraAnimationEntry> entries;
};
