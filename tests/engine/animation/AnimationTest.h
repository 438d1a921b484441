#pragma once

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A component that animation events call and whose "alpha" clips can drive.
class Puppet : public Engine::Behaviour, public Engine::AnimatedProperties
{
public:
    static void Describe(auto& fields)
    {
        fields.Method("Step", &Puppet::Step);
        fields.Method("Count", &Puppet::Count);
        fields.Method("Say", &Puppet::Say);
        fields.Method("Fail", &Puppet::Fail);
    }

    void Step() { ++steps; }
    void Count(int amount) { counted += amount; }
    void Say(std::string text) { said.push_back(std::move(text)); }
    void Fail();

    int FindAnimatedProperty(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
    float GetAnimatedProperty(int) const override { return alpha; }
    void SetAnimatedProperty(int, float value) override { alpha = value; }

    int steps = 0;
    int counted = 0;
    std::vector<std::string> said;
    float alpha = 1;
};

/// The engine with the animation system stepping the animators of each frame.
class AnimationTest : public EngineTest
{
protected:
    AnimationTest();

    static std::shared_ptr<Engine::AnimationClip> MakeClip(std::string name, float length = 1, bool loop = false);
    /// A clip that moves "Body/Arm" along x from `from` to `to` over its length.
    static std::shared_ptr<Engine::AnimationClip> ArmClip(std::string name, float from, float to, float length = 1,
                                                          bool loop = false);
    static Engine::AnimatorState MakeState(std::string name, std::shared_ptr<Engine::AnimationClip> clip);
    static std::shared_ptr<Engine::AnimatorController> OneLayer(std::vector<Engine::AnimatorState> states,
                                                                std::vector<Engine::AnimatorParameter> parameters = {});

    /// "Rider" with "Body/Arm" below it, a puppet and an animator playing the controller.
    Engine::Animator& MakeRider(std::shared_ptr<Engine::AnimatorController> controller);
    static Engine::SceneObject& Arm(const Engine::Animator& animator);

    Engine::AnimationSystem animation;
};
