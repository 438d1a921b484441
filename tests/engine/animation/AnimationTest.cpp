/*
 * Builds the small rig and the controllers that the animation tests play. MakeState and OneLayer
 * assemble a controller from clips, MakeRider puts it on a Rider/Body/Arm hierarchy, and Arm finds
 * the object whose position shows the result. The constructor registers the types and adds the
 * animation system first, so animators made later are stepped when a test runs frames.
 */
#include "tests/engine/animation/AnimationTest.h"

#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void Puppet::Fail()
{
    // Using a reference that was never set makes the call fail, which gives the tests an event
    // method that goes wrong.
    Ref<SceneObject> missing;
    missing->Name();
}

AnimationTest::AnimationTest()
{
    RegisterEngineTypes();
    TypeRegistry::AddComponent<Puppet>("Puppet");
    App().AddSystem(animation);
}

std::shared_ptr<AnimationClip> AnimationTest::MakeClip(std::string name, float length, bool loop)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
}

std::shared_ptr<AnimationClip> AnimationTest::ArmClip(std::string name, float from, float to, float length, bool loop)
{
    auto clip = MakeClip(std::move(name), length, loop);
    clip->AddCurve("Body/Arm", ClipProperty::PositionX, AnimationCurve::Linear(0, from, length, to));
    return clip;
}

AnimatorState AnimationTest::MakeState(std::string name, std::shared_ptr<AnimationClip> clip)
{
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    return state;
}

std::shared_ptr<AnimatorController> AnimationTest::OneLayer(std::vector<AnimatorState> states,
                                                            std::vector<AnimatorParameter> parameters)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = std::move(parameters);
    // defaultState stays unset; the tests rely on play starting in the first state of the list.
    AnimatorLayer& layer = controller->layers.emplace_back();
    layer.name = "Base";
    layer.states = std::move(states);
    return controller;
}

Animator& AnimationTest::MakeRider(std::shared_ptr<AnimatorController> controller)
{
    SceneObject& rider = MakeObject("Rider");
    SceneObject& body = SceneObject::Create("Body", &rider);
    SceneObject::Create("Arm", &body);
    rider.AddComponent<Puppet>();
    // The controller is set before the animator is enabled, as a scene or template sets it.
    rider.SetActive(false);
    Animator& animator = rider.AddComponent<Animator>();
    animator.controller = std::move(controller);
    rider.SetActive(true);
    return animator;
}

SceneObject& AnimationTest::Arm(const Animator& animator)
{
    // Works for animators from MakeRider: the result of Find is dereferenced at once, so the
    // Body/Arm path must exist.
    return *animator.Owner().Find("Body/Arm");
}
