#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// One pose of the customisation camera, for a tab or a category id.
struct CameraCustomizationSetting
{
    static void Describe(auto& fields)
    {
        fields("id", &CameraCustomizationSetting::id);
        fields("position", &CameraCustomizationSetting::position);
        fields("rotation", &CameraCustomizationSetting::rotation);
        fields("noTransition", &CameraCustomizationSetting::noTransition);
    }

    std::string id;
    Engine::Vector3 position{0, 0, 0}; ///< Local, in metres.
    Engine::Vector3 rotation{0, 0, 0}; ///< Local Euler angles, in degrees.
    bool noTransition = false;         ///< The camera jumps to this pose.
};

/// Moves the menu camera to the pose of the open tab or category, gliding over `lerpTime`.
class CameraCustomization : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("cameraPositions", &CameraCustomization::cameraPositions);
        fields("lerpTime", &CameraCustomization::lerpTime);
    }

    std::vector<CameraCustomizationSetting> cameraPositions;
    float lerpTime = 0.3f; ///< Seconds of a glide between two poses.

    /// Goes to the last pose with this id, at once with `noTransition`; a missing pose leaves the camera be.
    void SetPosition(const std::string& id, bool noTransition);

private:
    Engine::Routine MoveTo(Engine::Vector3 position, Engine::Quaternion rotation);

    Engine::RoutineHandle moveRoutine;
};
