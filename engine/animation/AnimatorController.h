#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class AnimatorParameterType : std::uint8_t
{
    Float,
    Int,
    Bool,
    Trigger, ///< A bool that the transition it fires clears again.
};

/// A value that game code sets on an animator and that transitions test.
struct AnimatorParameter
{
    static void Describe(auto& fields)
    {
        fields("name", &AnimatorParameter::name);
        fields("type", &AnimatorParameter::type);
        fields("defaultFloat", &AnimatorParameter::defaultFloat);
        fields("defaultInt", &AnimatorParameter::defaultInt);
        fields("defaultBool", &AnimatorParameter::defaultBool);
    }

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : std::uint8_t
{
    If,       ///< A bool or trigger is set.
    IfNot,    ///< A bool is clear.
    Greater,  ///< A float or int is above the threshold.
    Less,     ///< A float or int is below the threshold.
    Equals,   ///< An int equals the threshold.
    NotEqual, ///< An int differs from the threshold.
};

struct AnimatorCondition
{
    static void Describe(auto& fields)
    {
        fields("parameter", &AnimatorCondition::parameter);
        fields("mode", &AnimatorCondition::mode);
        fields("threshold", &AnimatorCondition::threshold);
    }

    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

/// A way out of a state: taken when every condition holds and, with an exit time, once the state has played
/// that far. A transition needs a condition or an exit time; one with neither never fires.
struct AnimatorTransition
{
    static void Describe(auto& fields)
    {
        fields("destination", &AnimatorTransition::destination);
        fields("conditions", &AnimatorTransition::conditions);
        fields("hasExitTime", &AnimatorTransition::hasExitTime);
        fields("exitTime", &AnimatorTransition::exitTime);
        fields("duration", &AnimatorTransition::duration);
    }

    std::string destination; ///< The name of a state of the same layer.
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; ///< In normalised time of the state it leaves; below 1, on every pass of a looping state.
    float duration = 0; ///< Seconds of cross-fade; 0 switches at once.
};

/// A clip played at a speed, with its ways out.
struct AnimatorState
{
    enum class Looping : std::uint8_t
    {
        AsClip, ///< As the clip's own loop flag says.
        Once,
        Loop,
    };

    static void Describe(auto& fields)
    {
        fields("name", &AnimatorState::name);
        fields("clip", &AnimatorState::clip);
        fields("speed", &AnimatorState::speed);
        fields("loop", &AnimatorState::loop);
        fields("transitions", &AnimatorState::transitions);
    }

    bool Loops() const { return loop == Looping::AsClip ? clip && clip->loop : loop == Looping::Loop; }
    float ClipLength() const { return clip ? clip->length : 0; } ///< Seconds; 0 without a clip.

    std::string name;
    std::shared_ptr<AnimationClip> clip; ///< None: the state drives nothing.
    float speed = 1;                     ///< Times the animator's speed.
    Looping loop = Looping::AsClip;
    std::vector<AnimatorTransition> transitions;
};

/// A state machine of its own. Higher layers are laid over the lower ones by their weight, on what their
/// clips drive.
struct AnimatorLayer
{
    static void Describe(auto& fields)
    {
        fields("name", &AnimatorLayer::name);
        fields("weight", &AnimatorLayer::weight);
        fields("defaultState", &AnimatorLayer::defaultState);
        fields("states", &AnimatorLayer::states);
        fields("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
    }

    std::string name;
    float weight = 1;         ///< In [0, 1]; the first layer always counts fully.
    std::string defaultState; ///< Where the layer starts; empty for its first state.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions; ///< Tested before the current state's own, from any state.
};

/// A controller's names turned into indices, worked out once: the properties its clips drive, as slots of
/// floats, and the states and parameters that its transitions name.
struct AnimatorPlan
{
    enum class BindingKind : std::uint8_t
    {
        Position,           ///< Three slots.
        EulerRotation,      ///< Three slots, in degrees.
        QuaternionRotation, ///< Four slots: x, y, z, w.
        Scale,              ///< Three slots.
        Active,             ///< One slot.
        ComponentFloat,     ///< One slot.
    };

    /// A group of slots that drives one thing of one object.
    struct Binding
    {
        std::string path;
        BindingKind kind = BindingKind::Position;
        std::string component;
        std::string propertyName;
        int firstSlot = 0;
    };

    struct Transition
    {
        const AnimatorTransition* source = nullptr;
        int destination = -1;
        std::vector<int> parameters; ///< The parameter of each condition.
        bool valid = false;          ///< Its names resolve and it has a condition or an exit time.
    };

    struct State
    {
        std::vector<int> curveSlots; ///< The slot of each curve of the state's clip.
        std::vector<Transition> transitions;
    };

    struct Layer
    {
        int defaultState = -1; ///< None when the layer has no state.
        std::vector<State> states;
        std::vector<Transition> anyState;
    };

    static int SlotCount(BindingKind kind);

    std::vector<Binding> bindings;
    int slotCount = 0;
    std::vector<Layer> layers;
};

/// The state machines that an `Animator` runs: parameters, and layers of states joined by transitions.
/// A data asset; its clips are assets of their own, saved by path.
class AnimatorController : public DataAsset
{
public:
    static void Describe(auto& fields)
    {
        fields("parameters", &AnimatorController::parameters);
        fields("layers", &AnimatorController::layers);
    }

    AnimatorController();
    ~AnimatorController() override;

    /// Every clip of its states, each once, in the order of layers and states.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

    int FindParameter(std::string_view name) const; ///< Its index, or -1.
    int FindState(int layer, std::string_view name) const;

    /// Worked out on first use, with an error for each name that leads nowhere: finish building a controller
    /// before anything plays it.
    const AnimatorPlan& Plan() const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

private:
    AnimatorPlan MakePlan() const;
    AnimatorPlan::Transition PlanTransition(const AnimatorLayer& layer, const AnimatorTransition& transition,
                                            std::string_view from) const;

    mutable std::unique_ptr<AnimatorPlan> plan;
};

} // namespace Engine
