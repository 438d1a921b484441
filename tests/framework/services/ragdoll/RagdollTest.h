#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/services/ragdoll/PartialRagdollRiggedCharacter.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "tests/framework/services/ServicesTest.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

/// Physics and animation stepping a small humanoid of eleven bodies: hips, spine, head, and two arms and two
/// legs of two parts each. Every bone's object sits at its joint, its collider hangs from there, and the bones
/// nest as a rig's do under "Armature"; a skin lists them and an avatar maps them to humanoid bones.
class RagdollTest : public ServicesTest
{
public:
    enum class Shape
    {
        Box,
        Sphere,
        Capsule,
    };

    struct BoneLayout
    {
        std::string_view name;
        std::string_view parent; ///< Empty for the hips, which hang from "Armature".
        Engine::HumanBone bone;
        Engine::Vector3 joint; ///< The object's place in its parent's space: where the joint is.
        Shape shape;
        Engine::Vector3 size;   ///< Box size; radius and height for the others.
        Engine::Vector3 centre; ///< Of the collider, from the joint.
        float mass;             ///< Kilograms.
        Engine::Vector3 pose;   ///< The Euler angles that the pose clip holds, in degrees.
    };

protected:
    /// The parts of the rig, parents before children.
    static const std::vector<BoneLayout>& Bones();
    static const BoneLayout& EntryFor(std::string_view name);

    struct Rig
    {
        Engine::SceneObject* root = nullptr;
        Engine::SceneObject* armature = nullptr;
        Engine::Animator* animator = nullptr;
        Engine::SkinnedMeshRenderer* skin = nullptr;
    };

    RagdollTest();

    /// The humanoid, inactive, with its hips at `hips`; a test adds to it before it starts.
    static Rig BuildRig(const Engine::Vector3& hips, std::shared_ptr<Engine::AnimatorController> controller);

    /// A humanoid with a started character of type `Character` on its root; a partial one copies "Armature".
    template <typename Character = Maldrek::RiggedCharacter>
    Character& MakeHumanoid(const Engine::Vector3& hips = StandingHips,
                            std::shared_ptr<Engine::AnimatorController> controller = PoseController())
    {
        const Rig rig = BuildRig(hips, std::move(controller));
        auto& character = rig.root->AddComponent<Character>();
        if constexpr (std::is_base_of_v<Maldrek::PartialRagdollRiggedCharacter, Character>)
            character.animatedRootTransform = rig.armature;
        rig.root->SetActive(true);
        RunFrame();
        return character;
    }

    /// Holds every bone at its `pose` and the hips where they were built.
    static std::shared_ptr<Engine::AnimatorController> PoseController();
    /// As the pose, but the right upper arm swings and the spine turns, once a second.
    static std::shared_ptr<Engine::AnimatorController> SwingController();

    static Engine::Quaternion PoseRotation(std::string_view bone) { return Engine::Euler(EntryFor(bone).pose); }

    /// A floor whose top lies at y = 0.
    static Engine::BoxCollider& Floor();

    /// The object of the character's part of that name.
    static Engine::SceneObject& Bone(const Maldrek::RiggedCharacter& character, std::string_view name);
    /// The widest gap between the two sides of any joint of the character, in metres.
    static float WidestJointGap(const Maldrek::RiggedCharacter& character);
    /// How far, in degrees, the bone whose part is furthest out lies beyond its joint's limits of twist and swing
    /// from where the joint was set up (the bones' built rotations); 0 when every part is within them.
    static float WidestPastJointLimits(const Maldrek::RiggedCharacter& character);
    /// The widest turn of any bone's local rotation from the pose clip's, in degrees.
    static float WidestTurnFromPose(const Maldrek::RiggedCharacter& character);
    /// Every part's centre is a finite point above the floor.
    static bool AllAboveTheFloor(const Maldrek::RiggedCharacter& character);

    static constexpr Engine::Vector3 StandingHips{0, 1.1f, 0}; ///< Feet a few centimetres above the floor.

    Engine::PhysicsSystem physics;
    Engine::AnimationSystem animation;
};
