#pragma once

#include "engine/EngineTypes.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/framework/core/FrameworkTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The framework with the animation system stepping the animators of each frame, and builders of controllers.
class AnimatedTest : public FrameworkTest
{
protected:
    AnimatedTest()
    {
        Engine::RegisterEngineTypes();
        App().AddSystem(animation);
    }

    static std::shared_ptr<Engine::AnimationClip> MakeClip(std::string name, float length = 1, bool loop = false)
    {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = std::move(name);
        clip->length = length;
        clip->loop = loop;
        return clip;
    }

    static Engine::AnimatorState MakeState(std::string name, std::shared_ptr<Engine::AnimationClip> clip)
    {
        Engine::AnimatorState state;
        state.name = std::move(name);
        state.clip = std::move(clip);
        return state;
    }

    /// Leaves the state for `destination` once it has played through, at once.
    static Engine::AnimatorState ThenGoTo(Engine::AnimatorState state, std::string destination)
    {
        Engine::AnimatorTransition& transition = state.transitions.emplace_back();
        transition.destination = std::move(destination);
        transition.hasExitTime = true;
        return state;
    }

    /// Leaves the state for `destination` when the trigger is set.
    static Engine::AnimatorState OnTrigger(Engine::AnimatorState state, std::string trigger, std::string destination)
    {
        Engine::AnimatorTransition& transition = state.transitions.emplace_back();
        transition.destination = std::move(destination);
        transition.conditions.push_back({std::move(trigger), Engine::AnimatorConditionMode::If, 0});
        return state;
    }

    static std::shared_ptr<Engine::AnimatorController> OneLayer(std::vector<Engine::AnimatorState> states,
                                                                std::vector<std::string> triggers = {})
    {
        auto controller = std::make_shared<Engine::AnimatorController>();
        for (std::string& trigger : triggers)
            controller->parameters.push_back({std::move(trigger), Engine::AnimatorParameterType::Trigger});
        Engine::AnimatorLayer& layer = controller->layers.emplace_back();
        layer.name = "Base";
        layer.states = std::move(states);
        return controller;
    }

    /// An animator on a new object, playing the controller from its default state.
    static Engine::Animator& MakeAnimator(std::shared_ptr<Engine::AnimatorController> controller)
    {
        Engine::SceneObject& object = MakeObject("Puppet");
        // The controller is set before the animator is enabled, as a scene or template sets it.
        object.SetActive(false);
        Engine::Animator& animator = object.AddComponent<Engine::Animator>();
        animator.controller = std::move(controller);
        object.SetActive(true);
        return animator;
    }

    Engine::AnimationSystem animation;
};
