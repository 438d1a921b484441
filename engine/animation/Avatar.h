#pragma once

#include "engine/assets/DataAsset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

/// The bones of a humanoid rig, by a fixed number that ragdolls and posing code can store.
enum class HumanBone : std::uint8_t
{
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
    LeftThumbProximal,
    LeftThumbIntermediate,
    LeftThumbDistal,
    LeftIndexProximal,
    LeftIndexIntermediate,
    LeftIndexDistal,
    LeftMiddleProximal,
    LeftMiddleIntermediate,
    LeftMiddleDistal,
    LeftRingProximal,
    LeftRingIntermediate,
    LeftRingDistal,
    LeftLittleProximal,
    LeftLittleIntermediate,
    LeftLittleDistal,
    RightThumbProximal,
    RightThumbIntermediate,
    RightThumbDistal,
    RightIndexProximal,
    RightIndexIntermediate,
    RightIndexDistal,
    RightMiddleProximal,
    RightMiddleIntermediate,
    RightMiddleDistal,
    RightRingProximal,
    RightRingIntermediate,
    RightRingDistal,
    RightLittleProximal,
    RightLittleIntermediate,
    RightLittleDistal,
    UpperChest,
    LastBone, ///< Not a bone: the count, and "no bone" where one is stored.
};

/// Where one humanoid bone sits in a rig.
struct AvatarBone
{
    static void Describe(auto& fields)
    {
        fields("bone", &AvatarBone::bone);
        fields("path", &AvatarBone::path);
    }

    HumanBone bone = HumanBone::LastBone;
    std::string path; ///< Relative to the animated object, as "Hips/Spine/Chest"; empty for the object itself.
};

/// The bone map of a humanoid rig, shared by every character built on it.
class Avatar : public DataAsset
{
public:
    static void Describe(auto& fields) { fields("bones", &Avatar::bones); }

    /// The path of a bone, or none when the rig does not map it.
    const std::string* PathOf(HumanBone bone) const;

    std::vector<AvatarBone> bones;
};

} // namespace Engine
