/*
 * Plays a controller's states and writes the result onto the owner's object and its children.
 * Binding turns the controller's plan into parallel arrays: layers, parameter values, targets, and
 * float slots for the resting pose. Each step then advances the layers and collects the events
 * passed, starts transitions, blends a pose in those slots, applies it to the targets and only
 * then fires the events. Steps and setters bind first if needed, while const queries answer from
 * defaults or with empty results. Hooks and event methods can destroy the animator midway, so code
 * that runs them holds handles and looks them up again.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Console.h"
#include "engine/core/Maths.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <span>
#include <variant>

namespace Engine
{

namespace
{
using BindingKind = AnimatorPlan::BindingKind;

/// A clip that loops this many times within one frame fires the events of these passes only.
constexpr int MaximumPassesPerStep = 64;

// In no lasting order: each animator remembers its own place in `enabledIndex`, and removal moves
// the last entry into the gap.
PerRun<std::vector<Ref<Animator>>> sEnabledAnimators;

const char* TypeWord(AnimatorParameterType type)
{
    switch (type)
    {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "integer";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        break;
    }
    return "trigger";
}

/// Where a state's time falls in its clip.
float ClipTime(const AnimatorState& state, float time)
{
    const float length = state.ClipLength();
    // Written as a negation so that a NaN length is caught too.
    if (!(length > 0))
        return 0;
    return state.Loops() ? Repeat(time, length) : Clamp(time, 0.0f, length);
}

// Not wrapped: 5 seconds into a looping clip of 2 seconds gives 2.5, two whole passes and a half.
// A state without length counts as played through, at 1.
float NormalizedTime(const AnimatorState& state, float time)
{
    const float length = state.ClipLength();
    return length > 0 ? time / length : 1;
}

// The start is left out and the end kept, so adjoining steps never report the same moment twice:
// 1.0 belongs to the step from 0.9 to 1.0, not to the one from 1.0 to 1.1. `inclusive` adds the
// start for a state just entered, or an event at 0 would be missed.
bool Within(float time, float from, float to, bool inclusive)
{
    return (inclusive ? time >= from : time > from) && time <= to;
}

/// The events whose time the state passed going from `from` to `to` seconds, once for every pass.
void CollectEvents(const AnimatorState& state, float from, float to, bool inclusive, std::vector<std::size_t>& passed)
{
    // The state must have a clip, and `from` must not lie after `to`.
    const AnimationClip& clip = *state.clip;
    const float length = std::max(clip.length, 0.0f);
    // An event placed beyond the clip still fires, at its end: one at 3 seconds in a clip of 2
    // counts as 2.
    const auto eventTime = [&](const AnimationEvent& event) { return Clamp(event.time, 0.0f, length); };

    if (!state.Loops() || !(length > 0))
    {
        for (std::size_t i = 0; i < clip.events.size(); ++i)
            if (Within(eventTime(clip.events[i]), from, to, inclusive))
                passed.push_back(i);
        return;
    }

    // State time runs on across passes, so each event is tested once per pass. With a length of 2,
    // going from 1.5 to 4.5 covers passes 0 to 2; an event at 0.5 falls at 0.5, 2.5 and 4.5, and
    // fires for the last two.
    const float firstPass = std::floor(from / length);
    const float lastPass = std::min(std::floor(to / length), firstPass + MaximumPassesPerStep - 1);
    for (float pass = firstPass; pass <= lastPass; ++pass)
    {
        for (std::size_t i = 0; i < clip.events.size(); ++i)
            if (Within(pass * length + eventTime(clip.events[i]), from, to, inclusive))
                passed.push_back(i);
    }
}

/// Whether a state has played as far as an exit time: on a looping state below 1, at each pass.
bool ExitTimeReached(float exitTime, bool loops, float before, float now, bool inclusive)
{
    // From 1 upwards the exit time counts whole passes, so once reached it stays reached.
    if (!loops || exitTime >= 1)
        return now >= exitTime;
    // The latest moment at which the exit time was crossed. For 0.75, going from 1.6 to 1.8 gives
    // floor(1.05) + 0.75 = 1.75, inside the step; stopping at 1.7 gives 0.75, long past. At 0.5 in
    // the first pass it gives -0.25, which the check for below zero rejects.
    const float latest = std::floor(now - exitTime) + exitTime;
    return latest >= 0 && Within(latest, before, now, inclusive);
}

// `toward` must hold at least as many values as `values`. Rotations are blended slot by slot too,
// so quaternions leave here unnormalised; `Apply` normalises them.
void LerpInto(std::vector<float>& values, const std::vector<float>& toward, float t)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] += (toward[i] - values[i]) * t;
}

// The comparison is exact, so a pose that stands still costs no setter calls.
template <typename Value>
void SetIfChanged(SceneObject& object, const Value& value, const Value& current, void (SceneObject::*set)(const Value&))
{
    if (value != current)
        (object.*set)(value);
}
} // namespace

Animator::Animator() = default;

Animator::~Animator() = default;

// Parameters

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const
{
    // A parameter of the right name but another type is treated like a missing one: a warning and
    // -1.
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index >= 0 && controller->parameters[static_cast<std::size_t>(index)].type == type)
        return index;
    Console::Warning(fmt::format("{} has no {} parameter {} in its animator", DisplayName(), TypeWord(type), name),
                     this);
    return -1;
}

// Binds before looking up, because binding refills `values` with the defaults and would wipe out a
// value set earlier. The pointer leads into `values`, so it must not be kept across another
// binding.
Animator::ParameterValue* Animator::SettableValue(std::string_view name, AnimatorParameterType type)
{
    EnsureBound();
    const int index = ParameterIndex(name, type);
    return index < 0 ? nullptr : &values[static_cast<std::size_t>(index)];
}

// The flag stays up until a transition that tests it starts, `ResetTrigger` lowers it or a new
// binding resets it.
void Animator::SetTrigger(std::string_view name)
{
    if (ParameterValue* value = SettableValue(name, AnimatorParameterType::Trigger))
        value->flag = true;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (ParameterValue* value = SettableValue(name, AnimatorParameterType::Trigger))
        value->flag = false;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (ParameterValue* parameter = SettableValue(name, AnimatorParameterType::Bool))
        parameter->flag = value;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (ParameterValue* parameter = SettableValue(name, AnimatorParameterType::Float))
        parameter->number = value;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (ParameterValue* parameter = SettableValue(name, AnimatorParameterType::Int))
        parameter->integer = value;
}

bool Animator::GetBool(std::string_view name) const
{
    const int index = ParameterIndex(name, AnimatorParameterType::Bool);
    if (index < 0)
        return false;
    // A valid index implies a controller. A const getter cannot bind, so before binding it answers
    // with the default that binding would load.
    const auto i = static_cast<std::size_t>(index);
    return IsBound() ? values[i].flag : controller->parameters[i].defaultBool;
}

float Animator::GetFloat(std::string_view name) const
{
    const int index = ParameterIndex(name, AnimatorParameterType::Float);
    if (index < 0)
        return 0;
    const auto i = static_cast<std::size_t>(index);
    return IsBound() ? values[i].number : controller->parameters[i].defaultFloat;
}

int Animator::GetInteger(std::string_view name) const
{
    const int index = ParameterIndex(name, AnimatorParameterType::Int);
    if (index < 0)
        return 0;
    const auto i = static_cast<std::size_t>(index);
    return IsBound() ? values[i].integer : controller->parameters[i].defaultInt;
}

// Playing by hand

int Animator::FindPlayableState(std::string_view stateName, int layer) const
{
    // Without a controller the layer count is 0, so this check also guards the use of `controller`
    // below.
    if (layer < 0 || layer >= LayerCount())
    {
        Console::Warning(fmt::format("{} has no animator layer {}", DisplayName(), layer), this);
        return -1;
    }
    const int state = controller->FindState(layer, stateName);
    if (state < 0)
        Console::Warning(fmt::format("{} has no animator state {} on layer {}", DisplayName(), stateName, layer), this);
    return state;
}

Animator::StatePlay Animator::Enter(std::size_t layer, int state, float normalizedTime) const
{
    const AnimatorState& entered = boundController->layers[layer].states[static_cast<std::size_t>(state)];
    // Time is held in seconds: 0.5 of a clip of 2 seconds starts at 1. The final flag marks the
    // state as fresh, so that its first step includes events exactly at the starting time.
    return {state, normalizedTime * entered.ClipLength(), true};
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    EnsureBound();
    const int state = FindPlayableState(stateName, layer);
    if (state < 0)
        return;
    LayerPlay& play = layers[static_cast<std::size_t>(layer)];
    play.current = Enter(static_cast<std::size_t>(layer), state, normalizedTime);
    // Drops a fade in progress. The objects themselves move only at the next step.
    play.next = {};
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer, float normalizedTime)
{
    EnsureBound();
    const int state = FindPlayableState(stateName, layer);
    if (state < 0)
        return;
    LayerPlay& play = layers[static_cast<std::size_t>(layer)];
    // With no time to fade, or nothing to fade from, the state is cut to directly. This also keeps
    // `fadeDuration` above zero, which the divisions by it rely on.
    if (!(seconds > 0) || play.current.state < 0)
    {
        Play(stateName, layer, normalizedTime);
        return;
    }
    // A fade that interrupts another goes on from the state that was fading in.
    if (play.next.state >= 0)
        play.current = play.next;
    play.next = Enter(static_cast<std::size_t>(layer), state, normalizedTime);
    play.fadeElapsed = 0;
    play.fadeDuration = seconds;
}

void Animator::Rebind()
{
    // The resting pose goes back first, because `Bind` reads it from the objects as they stand;
    // otherwise the animated pose of the moment would become the new rest. States and parameters
    // return to their defaults.
    if (bound)
        RestorePose();
    Bind();
}

// What plays

int Animator::LayerCount() const
{
    return controller ? static_cast<int>(controller->layers.size()) : 0;
}

// The pointer leads into `layers` and holds only until they are rebuilt. Null also stands for a
// layer that has no state.
const Animator::StatePlay* Animator::CurrentPlay(int layer) const
{
    // An animator without a controller plays nothing, and says so by empty answers.
    if (!controller || !IsBound())
        return nullptr;
    if (layer < 0 || layer >= LayerCount())
    {
        Console::Warning(fmt::format("{} has no animator layer {}", DisplayName(), layer), this);
        return nullptr;
    }
    const StatePlay& play = layers[static_cast<std::size_t>(layer)].current;
    return play.state >= 0 ? &play : nullptr;
}

const AnimatorState& Animator::StateOf(std::size_t layer, const StatePlay& play) const
{
    return boundController->layers[layer].states[static_cast<std::size_t>(play.state)];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    AnimatorStateInfo info;
    const StatePlay* play = CurrentPlay(layer);
    if (!play)
        return info;
    const AnimatorState& state = StateOf(static_cast<std::size_t>(layer), *play);
    info.name = state.name;
    info.nameHash = StringToHash(state.name);
    info.normalizedTime = NormalizedTime(state, play->time);
    // The time one pass takes at the state's speed: a clip of 3 seconds at speed 2 or -2 gives
    // 1.5. Speed 0 would divide by zero, so it reports the clip's own length.
    info.length = state.speed != 0 ? state.ClipLength() / std::abs(state.speed) : state.ClipLength();
    info.loop = state.Loops();
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const
{
    const StatePlay* play = CurrentPlay(layer);
    if (!play)
        return {};
    const AnimatorState& state = StateOf(static_cast<std::size_t>(layer), *play);
    if (!state.clip)
        return {};
    const LayerPlay& layerPlay = layers[static_cast<std::size_t>(layer)];
    // Only the outgoing clip is listed during a fade, with its falling weight: 0.1 seconds into a
    // fade of 0.4 it is 0.75.
    const float fadedOut = layerPlay.next.state >= 0 ? Clamp01(layerPlay.fadeElapsed / layerPlay.fadeDuration) : 0.0f;
    return {{state.clip, 1 - fadedOut}};
}

bool Animator::IsInTransition(int layer) const
{
    // `CurrentPlay` comes first because it checks the layer's range before the index is used.
    return CurrentPlay(layer) && layers[static_cast<std::size_t>(layer)].next.state >= 0;
}

// Humanoid rigs

bool Animator::IsHuman() const
{
    return avatar && !avatar->bones.empty();
}

SceneObject* Animator::GetBoneTransform(HumanBone bone) const
{
    const std::string* path = avatar ? avatar->PathOf(bone) : nullptr;
    if (!path)
        return nullptr;
    // An empty path means the bone is the animator's own object; a null one, above, that the
    // avatar does not map it.
    return path->empty() ? &Owner() : Owner().Find(*path);
}

int Animator::StringToHash(std::string_view name)
{
    // FNV-1a: stable between runs and builds, so a stored hash stays valid.
    std::uint32_t hash = 2166136261u;
    for (const char character : name)
    {
        // Without the cast, characters above 127 would be sign-extended where char is signed, and
        // hash differently between platforms.
        hash ^= static_cast<unsigned char>(character);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Taking part in the frame

std::size_t Animator::EnabledCount()
{
    return sEnabledAnimators->size();
}

// Returns a copy, so that animators can be enabled and disabled while the caller loops over it.
std::vector<Ref<Animator>> Animator::EnabledAnimators()
{
    return *sEnabledAnimators;
}

void Animator::OnEnabled()
{
    // Taken before the push, when the size is the index the new entry will get.
    enabledIndex = sEnabledAnimators->size();
    sEnabledAnimators->push_back(this);
    EnsureBound();
}

void Animator::OnDisabled()
{
    auto& enabled = *sEnabledAnimators;
    // The handle check makes this harmless when the animator is not in the list at its remembered
    // place.
    if (enabledIndex >= enabled.size() || enabled[enabledIndex].Handle() != Handle())
        return;
    // Fills the gap with the last entry instead of shifting the rest: disabling A in A, B, C
    // leaves C, B, and C must learn its new index or its own removal would miss.
    enabled[enabledIndex] = enabled.back();
    if (Animator* moved = enabled[enabledIndex].Get())
        moved->enabledIndex = enabledIndex;
    enabled.pop_back();
}

// Binding

void Animator::EnsureBound()
{
    if (IsBound())
        return;
    // An outdated binding is undone while `plan` and `targets` still describe it, so the new one
    // reads its rest from unanimated objects.
    if (bound)
        RestorePose();
    Bind();
}

void Animator::Bind()
{
    bound = true;
    boundController = controller;
    plan = controller ? &controller->Plan() : nullptr;
    // Cleared before the early return, so an animator without a controller counts as bound but has
    // nothing left to play.
    layers.clear();
    values.clear();
    targets.clear();
    rest.clear();
    if (!plan)
        return;

    // `layers` runs parallel to the plan's layers. A negative default state is allowed and leaves
    // the layer idle.
    for (const AnimatorPlan::Layer& planned : plan->layers)
        layers.push_back({{planned.defaultState, 0, true}, {}, 0, 0});
    // All three defaults are copied whatever the type; the type decides later which field is read.
    for (const AnimatorParameter& parameter : controller->parameters)
        values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});

    // Each binding uses a run of slots from its `firstSlot`: four for a quaternion, three for a
    // position, Euler angles or scale, one for a flag or component value.
    rest.assign(static_cast<std::size_t>(plan->slotCount), 0);
    targets.resize(plan->bindings.size());
    for (std::size_t i = 0; i < plan->bindings.size(); ++i)
    {
        const AnimatorPlan::Binding& binding = plan->bindings[i];
        BindTarget(binding, targets[i], &rest[static_cast<std::size_t>(binding.firstSlot)]);
    }
    pose = rest;
}

void Animator::BindTarget(const AnimatorPlan::Binding& binding, Target& target, float* restSlots)
{
    // The neutral values that follow are set before the object is checked, so the slots of a
    // missing object hold the identity rotation or a scale of one rather than zeros.
    SceneObject* object = binding.path.empty() ? &Owner() : Owner().Find(binding.path);
    if (binding.kind == BindingKind::QuaternionRotation)
        restSlots[3] = 1;
    if (binding.kind == BindingKind::Scale)
        std::fill(restSlots, restSlots + 3, 1.0f);
    // A path that the rig does not have drives nothing: rigs differ in their optional parts.
    if (!object)
        return;
    target.object = object;

    const auto store = [&](auto vector)
    {
        for (int i = 0; i < vector.length(); ++i)
            restSlots[i] = vector[i];
    };
    switch (binding.kind)
    {
    case BindingKind::Position:
        store(object->LocalPosition());
        break;
    case BindingKind::EulerRotation:
        store(object->LocalEulerAngles());
        break;
    case BindingKind::QuaternionRotation:
    {
        const Quaternion rotation = object->LocalRotation();
        // Slots keep the order x, y, z, w of the clip properties; `Apply` has to reorder them for
        // the quaternion's constructor.
        store(Vector4(rotation.x, rotation.y, rotation.z, rotation.w));
        break;
    }
    case BindingKind::Scale:
        store(object->LocalScale());
        break;
    case BindingKind::Active:
        restSlots[0] = object->ActiveSelf() ? 1.0f : 0.0f;
        break;
    case BindingKind::ComponentFloat:
        for (const auto& owned : object->Components())
        {
            const Component& component = *owned;
            const TypeInfo* type = TypeRegistry::Find(typeid(component));
            // A cast across to an interface that lies beside the component's base class, null when
            // the component does not implement it.
            auto* properties = dynamic_cast<AnimatedProperties*>(owned.get());
            if (!properties || (!binding.component.empty() && (!type || type->name != binding.component)))
                continue;
            const int property = properties->FindAnimatedProperty(binding.propertyName);
            if (property < 0)
                continue;
            // The reference is kept beside the raw interface pointer because it can tell whether
            // the component still exists. If no component fits, it stays empty and `Apply` skips
            // the binding.
            target.component = owned.get();
            target.properties = properties;
            target.property = property;
            restSlots[0] = properties->GetAnimatedProperty(property);
            break;
        }
        break;
    }
}

void Animator::RestorePose()
{
    if (!plan)
        return;
    pose = rest;
    Apply();
}

// One step

void Animator::Step(float seconds)
{
    EnsureBound();
    if (!plan)
        return;

    // A negative speed plays backwards.
    const float delta = seconds * speed;
    std::vector<PendingEvent> events;
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
        StepLayer(layer, delta, events);

    // Events wait until the pose is applied, so their methods see the objects in place and may
    // call `Play` without disturbing the loop over the layers.
    Pose();
    // False means that the animator is gone, so no member may be touched after it.
    if (!Apply())
        return;
    FireEvents(events);
}

void Animator::StepLayer(std::size_t layer, float delta, std::vector<PendingEvent>& events)
{
    LayerPlay& play = layers[layer];
    if (play.current.state < 0)
        return;

    // Both are read before `Advance`, which moves the time and clears the fresh flag; the exit
    // time check needs the whole interval.
    const float before = NormalizedTime(StateOf(layer, play.current), play.current.time);
    const bool wasFresh = play.current.fresh;
    Advance(layer, play.current, delta, events);

    // Both states play on during a fade and no transition is tested, not even in the step that
    // ends it.
    if (play.next.state >= 0)
    {
        Advance(layer, play.next, delta, events);
        // The absolute value lets a fade finish when playing backwards as well.
        play.fadeElapsed += std::abs(delta);
        if (play.fadeElapsed >= play.fadeDuration)
        {
            play.current = play.next;
            play.next = {};
        }
        return;
    }
    CheckTransitions(layer, before, wasFresh);
}

void Animator::Advance(std::size_t layer, StatePlay& play, float delta, std::vector<PendingEvent>& events) const
{
    const AnimatorState& state = StateOf(layer, play);
    const float from = play.time;
    play.time += delta * state.speed;
    // Events fire only when time does not run backwards. A step of zero length still passes here,
    // so a fresh state fires the events at its starting time even then.
    if (state.clip && play.time >= from)
    {
        std::vector<std::size_t> passed;
        CollectEvents(state, from, play.time, play.fresh, passed);
        for (const std::size_t index : passed)
            events.push_back({state.clip, index});
    }
    play.fresh = false;
}

// Transitions from any state come before the state's own, and the first that is ready wins, so a
// layer starts at most one per step. Layers are stepped in order: a trigger used up by layer 0 is
// already down when layer 1 looks at it.
void Animator::CheckTransitions(std::size_t layer, float normalizedBefore, bool wasFresh)
{
    const AnimatorPlan::Layer& planned = plan->layers[layer];
    const int current = layers[layer].current.state;
    for (const AnimatorPlan::Transition& transition : planned.anyState)
    {
        // Without the test against the current state, a condition that stays true would restart
        // that state again and again.
        if (transition.destination != current && Ready(layer, transition, normalizedBefore, wasFresh))
        {
            StartTransition(layer, transition);
            return;
        }
    }
    for (const AnimatorPlan::Transition& transition : planned.states[static_cast<std::size_t>(current)].transitions)
    {
        if (Ready(layer, transition, normalizedBefore, wasFresh))
        {
            StartTransition(layer, transition);
            return;
        }
    }
}

bool Animator::Ready(std::size_t layer, const AnimatorPlan::Transition& transition, float normalizedBefore,
                     bool wasFresh) const
{
    if (!transition.valid)
        return false;
    const AnimatorTransition& source = *transition.source;
    const StatePlay& play = layers[layer].current;
    const AnimatorState& state = StateOf(layer, play);
    // The exit time and all conditions must hold together; a valid transition with neither is
    // ready at once.
    if (source.hasExitTime &&
        !ExitTimeReached(source.exitTime, state.Loops(), normalizedBefore, NormalizedTime(state, play.time), wasFresh))
        return false;

    for (std::size_t i = 0; i < source.conditions.size(); ++i)
    {
        const AnimatorCondition& condition = source.conditions[i];
        // `parameters` runs parallel to the conditions, holding the index of the parameter each
        // one tests.
        const auto parameter = static_cast<std::size_t>(transition.parameters[i]);
        const ParameterValue& value = values[parameter];
        const bool isFloat = boundController->parameters[parameter].type == AnimatorParameterType::Float;
        // Integers are compared as floats, since thresholds are floats. The flag modes ignore this
        // number.
        const float number = isFloat ? value.number : static_cast<float>(value.integer);
        bool holds = false;
        switch (condition.mode)
        {
        case AnimatorConditionMode::If:
            holds = value.flag;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !value.flag;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = number == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = number != condition.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::StartTransition(std::size_t layer, const AnimatorPlan::Transition& transition)
{
    // Triggers are lowered only here, once the transition really starts, so one that was set too
    // early waits until the exit time and the other conditions hold.
    for (const int parameter : transition.parameters)
        if (boundController->parameters[static_cast<std::size_t>(parameter)].type == AnimatorParameterType::Trigger)
            values[static_cast<std::size_t>(parameter)].flag = false;

    LayerPlay& play = layers[layer];
    // The new state does not advance in this step. Its first events, including those at 0, come
    // with the next one.
    const StatePlay entered = Enter(layer, transition.destination, 0);
    if (transition.source->duration > 0)
    {
        play.next = entered;
        play.fadeElapsed = 0;
        play.fadeDuration = transition.source->duration;
    }
    else
    {
        // Without a duration the state is replaced outright; a fade of zero length would make
        // `Pose` divide by zero.
        play.current = entered;
    }
}

// Posing

void Animator::Pose()
{
    // Starting over from rest each step lets whatever the current states do not drive fall back to
    // its resting value.
    pose = rest;
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
    {
        const LayerPlay& play = layers[layer];
        if (play.current.state < 0)
            continue;
        Sample(layer, play.current, sampleFrom);
        if (play.next.state >= 0)
        {
            Sample(layer, play.next, sampleTo);
            LerpInto(sampleFrom, sampleTo, Clamp01(play.fadeElapsed / play.fadeDuration));
        }
        // The first layer ignores its weight and always counts in full. Above it, a weight of 0.25
        // takes a slot from 2 towards 6 to 3.
        const float weight = layer == 0 ? 1 : Clamp01(boundController->layers[layer].weight);
        if (weight < 1)
            LerpInto(pose, sampleFrom, weight);
        else
            pose.swap(sampleFrom);
    }
}

void Animator::Sample(std::size_t layer, const StatePlay& play, std::vector<float>& into) const
{
    // Slots without a curve in this state keep the pose of the layers below, and a state without a
    // clip changes nothing.
    into = pose;
    const AnimatorState& state = StateOf(layer, play);
    if (!state.clip)
        return;
    const float time = ClipTime(state, play.time);
    const auto& slots = plan->layers[layer].states[static_cast<std::size_t>(play.state)].curveSlots;
    const auto& curves = state.clip->curves;
    // Slot `i` belongs to curve `i`. Both sizes are checked because the clip's curve list can be
    // changed after the plan was made.
    for (std::size_t i = 0; i < slots.size() && i < curves.size(); ++i)
        into[static_cast<std::size_t>(slots[i])] = curves[i].curve.Evaluate(time);
}

bool Animator::Apply()
{
    // Copied to a local, as it is still needed when this animator may no longer exist.
    const ObjectHandle self = Handle();
    for (std::size_t i = 0; i < targets.size(); ++i)
    {
        const Target& target = targets[i];
        SceneObject* object = target.object.Get();
        // The object may have been missing from the rig or destroyed since binding.
        if (!object)
            continue;
        const AnimatorPlan::Binding& binding = plan->bindings[i];
        const float* slots = &pose[static_cast<std::size_t>(binding.firstSlot)];
        switch (binding.kind)
        {
        case BindingKind::Position:
            SetIfChanged(*object, Vector3(slots[0], slots[1], slots[2]), object->LocalPosition(),
                         &SceneObject::SetLocalPosition);
            break;
        case BindingKind::EulerRotation:
            SetIfChanged(*object, Euler(slots[0], slots[1], slots[2]), object->LocalRotation(),
                         &SceneObject::SetLocalRotation);
            break;
        case BindingKind::QuaternionRotation:
        {
            // The constructor takes w first, while the slots hold it last.
            const Quaternion raw(slots[3], slots[0], slots[1], slots[2]);
            const float length = glm::length(raw);
            // Blending shortens a quaternion: halfway between (0, 0, 0, 1) and (0, 0, 1, 0) the
            // length is about 0.71. One close to zero has no direction to normalise, so it becomes
            // the identity.
            const Quaternion rotation = length > Epsilon ? raw / length : QuaternionIdentity;
            SetIfChanged(*object, rotation, object->LocalRotation(), &SceneObject::SetLocalRotation);
            break;
        }
        case BindingKind::Scale:
            SetIfChanged(*object, Vector3(slots[0], slots[1], slots[2]), object->LocalScale(),
                         &SceneObject::SetLocalScale);
            break;
        case BindingKind::Active:
            // Switching an object runs its hooks, which may take this animator away.
            object->SetActive(slots[0] > 0.5f);
            if (!Object::Find(self))
                return false;
            break;
        case BindingKind::ComponentFloat:
            // The component is checked first, because `properties` points into it and dangles once
            // it is destroyed.
            if (target.component && target.properties->GetAnimatedProperty(target.property) != slots[0])
                target.properties->SetAnimatedProperty(target.property, slots[0]);
            break;
        }
    }
    return true;
}

// Events

void Animator::FireEvents(const std::vector<PendingEvent>& events)
{
    const ObjectHandle self = Handle();
    for (const PendingEvent& pending : events)
    {
        // A method called before may have destroyed this animator, or changed the clip.
        if (!Object::Find(self) || pending.index >= pending.clip->events.size())
            return;
        // A copy, because the method called may change the clip's events while its argument is
        // still in use.
        const AnimationEvent event = pending.clip->events[pending.index];
        CallEvent(event, *pending.clip);
    }
}

void Animator::CallEvent(const AnimationEvent& event, const AnimationClip& clip)
{
    // Handles are gathered before any call, since a method may add or remove components and upset
    // a loop over them. Only the animator's own object is searched, not its children.
    std::vector<ObjectHandle> receivers;
    for (const auto& owned : Owner().Components())
    {
        const Component& component = *owned;
        const TypeInfo* type = TypeRegistry::Find(typeid(component));
        if (type && type->FindMethod(event.method))
            receivers.push_back(component.Handle());
    }
    if (receivers.empty())
    {
        Console::Error(fmt::format("{} has no method {} for the event of the animation clip {}", DisplayName(),
                                   event.method, clip.name),
                       this);
        return;
    }

    const bool hasArgument = !std::holds_alternative<std::monostate>(event.argument);
    // Empty when the event has no argument, otherwise a view of that single one.
    const std::span<const MethodArgument> arguments(&event.argument, hasArgument ? 1 : 0);
    // From here on only locals and parameters are used, as any of these methods may destroy this
    // animator.
    for (const ObjectHandle handle : receivers)
    {
        Object* receiver = Object::Find(handle);
        if (!receiver)
            continue;
        // Caught for each receiver, so one that fails does not keep the others from being called.
        try
        {
            Detail::CallMethodByName(*receiver, event.method, arguments);
        }
        catch (const std::exception& failure)
        {
            Console::Error(fmt::format("The animation event {} in {} failed: {}", event.method, receiver->DisplayName(),
                                       failure.what()),
                           receiver);
        }
    }
}

} // namespace Engine
