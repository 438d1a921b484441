/*
 * Turns a controller's names into an index-based plan that can be played without comparing
 * strings. Plan builds it on first use by walking the layers in order: each clip curve gets a slot
 * in one float array shared by all layers, and each transition gets the indices of its destination
 * and parameters. Planned layers, states, curves and conditions keep the order of their sources,
 * so one index serves both sides. Names that do not resolve are reported while planning, and
 * planning still goes on to the end.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{
using BindingKind = AnimatorPlan::BindingKind;

// Which kind of binding a clip property belongs to, and its offset within that binding's slots.
struct Channel
{
    BindingKind kind;
    int index;
};

// Relies on ClipProperty declaring the members of each group one after another in x, y, z, w
// order, since the offset is a plain subtraction: RotationW minus RotationX gives 3, the last of
// four slots. Reordering that enum would send curves to the wrong slots.
Channel ChannelOf(ClipProperty property)
{
    switch (property)
    {
    case ClipProperty::PositionX:
    case ClipProperty::PositionY:
    case ClipProperty::PositionZ:
        return {BindingKind::Position, static_cast<int>(property) - static_cast<int>(ClipProperty::PositionX)};
    case ClipProperty::EulerX:
    case ClipProperty::EulerY:
    case ClipProperty::EulerZ:
        return {BindingKind::EulerRotation, static_cast<int>(property) - static_cast<int>(ClipProperty::EulerX)};
    case ClipProperty::RotationX:
    case ClipProperty::RotationY:
    case ClipProperty::RotationZ:
    case ClipProperty::RotationW:
        return {BindingKind::QuaternionRotation,
                static_cast<int>(property) - static_cast<int>(ClipProperty::RotationX)};
    case ClipProperty::ScaleX:
    case ClipProperty::ScaleY:
    case ClipProperty::ScaleZ:
        return {BindingKind::Scale, static_cast<int>(property) - static_cast<int>(ClipProperty::ScaleX)};
    case ClipProperty::Active:
        return {BindingKind::Active, 0};
    case ClipProperty::ComponentFloat:
        break;
    }
    return {BindingKind::ComponentFloat, 0};
}

/// The slot that a curve drives; the first curve on a thing adds the whole group of slots for it.
int SlotOf(AnimatorPlan& plan, const ClipCurve& curve)
{
    // As an example, in an empty plan a PositionY curve adds a binding with firstSlot 0, raises
    // slotCount to 3 and returns 1. An EulerX curve on the same path then adds one with firstSlot
    // 3 and returns 3, and a later PositionX curve on that path finds the first binding and
    // returns 0.
    const Channel channel = ChannelOf(curve.property);
    // Only component floats are told apart by component and property name; for the other kinds the
    // path and kind are enough, and the two names stay empty in the binding.
    const bool named = channel.kind == BindingKind::ComponentFloat;
    for (const AnimatorPlan::Binding& binding : plan.bindings)
    {
        if (binding.kind == channel.kind && binding.path == curve.path &&
            (!named || (binding.component == curve.component && binding.propertyName == curve.propertyName)))
            return binding.firstSlot + channel.index;
    }

    AnimatorPlan::Binding& added = plan.bindings.emplace_back();
    added.path = curve.path;
    added.kind = channel.kind;
    if (named)
    {
        added.component = curve.component;
        added.propertyName = curve.propertyName;
    }
    added.firstSlot = plan.slotCount;
    plan.slotCount += AnimatorPlan::SlotCount(channel.kind);
    return added.firstSlot + channel.index;
}

// Floats have no equality test, ints take the four comparisons, and a trigger can only be tested
// for being set.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode)
{
    switch (type)
    {
    case AnimatorParameterType::Float:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    case AnimatorParameterType::Int:
        return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Bool:
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Trigger:
        return mode == AnimatorConditionMode::If;
    }
    return false;
}
} // namespace

int AnimatorPlan::SlotCount(BindingKind kind)
{
    switch (kind)
    {
    case BindingKind::Position:
    case BindingKind::EulerRotation:
    case BindingKind::Scale:
        return 3;
    case BindingKind::QuaternionRotation:
        return 4;
    case BindingKind::Active:
    case BindingKind::ComponentFloat:
        break;
    }
    return 1;
}

AnimatorController::AnimatorController() = default;

AnimatorController::~AnimatorController() = default;

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorLayer& layer : layers)
    {
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
                clips.push_back(state.clip);
    }
    return clips;
}

// With duplicate names the first parameter wins, here and for every condition that PlanTransition
// resolves.
int AnimatorController::FindParameter(std::string_view name) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const
{
    if (layer < 0 || layer >= static_cast<int>(layers.size()))
        return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The plan is kept once made, so later edits to the layers or parameters do not reach it. It lives
// behind a pointer, which keeps its address fixed for animators that hold on to it.
const AnimatorPlan& AnimatorController::Plan() const
{
    if (!plan)
        plan = std::make_unique<AnimatorPlan>(MakePlan());
    return *plan;
}

AnimatorPlan AnimatorController::MakePlan() const
{
    AnimatorPlan made;
    for (std::size_t layerIndex = 0; layerIndex < layers.size(); ++layerIndex)
    {
        const AnimatorLayer& layer = layers[layerIndex];
        // Added even for a layer without states, so that planned layers keep the indices of the
        // controller's own.
        AnimatorPlan::Layer& planned = made.layers.emplace_back();
        for (const AnimatorState& state : layer.states)
        {
            AnimatorPlan::State& plannedState = planned.states.emplace_back();
            // A state without a clip keeps an empty slot list; otherwise entry i belongs to curve
            // i of the clip.
            if (state.clip)
                for (const ClipCurve& curve : state.clip->curves)
                    plannedState.curveSlots.push_back(SlotOf(made, curve));
            for (const AnimatorTransition& transition : state.transitions)
                plannedState.transitions.push_back(PlanTransition(layer, transition, state.name));
        }
        for (const AnimatorTransition& transition : layer.anyStateTransitions)
            planned.anyState.push_back(PlanTransition(layer, transition, "any state"));

        // Leaves defaultState at -1, which is how a layer with nothing to play is told apart.
        if (layer.states.empty())
            continue;
        planned.defaultState =
            layer.defaultState.empty() ? 0 : FindState(static_cast<int>(layerIndex), layer.defaultState);
        // A wrong default name is reported, and the layer starts in its first state instead.
        if (planned.defaultState < 0)
        {
            Console::Error(fmt::format("{}: layer {} starts in {}, which is not one of its states", DisplayName(),
                                       layer.name, layer.defaultState));
            planned.defaultState = 0;
        }
    }
    return made;
}

AnimatorPlan::Transition AnimatorController::PlanTransition(const AnimatorLayer& layer,
                                                            const AnimatorTransition& transition,
                                                            std::string_view from) const
{
    AnimatorPlan::Transition planned;
    // Points into the controller's own layers, so those vectors must not be changed while the plan
    // is in use.
    planned.source = &transition;
    planned.valid = true;
    // Clears valid as well as logging, and does not return early, so one pass reports every fault
    // of the transition.
    const auto report = [&](const std::string& what)
    {
        Console::Error(fmt::format("{}: layer {}, the transition from {} to {} {}", DisplayName(), layer.name, from,
                                   transition.destination, what));
        planned.valid = false;
    };

    for (std::size_t i = 0; i < layer.states.size() && planned.destination < 0; ++i)
        if (layer.states[i].name == transition.destination)
            planned.destination = static_cast<int>(i);
    if (planned.destination < 0)
        report("leads to no state of that name");

    for (const AnimatorCondition& condition : transition.conditions)
    {
        const int parameter = FindParameter(condition.parameter);
        // Pushed even when it is -1, to keep this list in step with the conditions.
        planned.parameters.push_back(parameter);
        if (parameter < 0)
            report(fmt::format("tests {}, which is not a parameter", condition.parameter));
        else if (!ModeFits(parameters[static_cast<std::size_t>(parameter)].type, condition.mode))
            report(fmt::format("tests {} in a way its type has not", condition.parameter));
    }
    if (transition.conditions.empty() && !transition.hasExitTime)
        report("has neither a condition nor an exit time");
    return planned;
}

} // namespace Engine
