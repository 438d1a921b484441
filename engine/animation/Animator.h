#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class AnimatedProperties;
class SceneObject;

/// What the current state of a layer is doing.
struct AnimatorStateInfo
{
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }

    std::string name; ///< Empty when the layer plays nothing.
    int nameHash = 0; ///< `Animator::StringToHash` of the name.
    /// Passes played: the whole part counts the loops done, and a state that does not loop goes on past 1.
    float normalizedTime = 0;
    float length = 0; ///< Seconds of one pass at the animator's speed 1.
    bool loop = false;
};

/// A clip that a layer's current state plays, with its share of the layer's pose.
struct AnimatorClipInfo
{
    std::shared_ptr<AnimationClip> clip;
    float weight = 0;
};

enum class AnimatorUpdateMode : std::uint8_t
{
    Normal,       ///< Game time: stops while the time scale is 0.
    UnscaledTime, ///< Real time, for menus that move while the game is frozen.
};

/// Plays a controller's state machines on its object and the objects below it. Every frame the animation
/// system advances each enabled animator: its layers move through their states, the clips pose what they
/// drive, and the events that the clips' time passed call their methods, once per pass. A property that
/// the controller's clips drive is held by the animator: where the current state has no curve for it, it
/// rests at the value it had when the animator bound, so a state's pose never depends on the one before.
/// Disabling the animator stops it where it is; enabling it again goes on from there.
class Animator : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("controller", &Animator::controller);
        fields("avatar", &Animator::avatar);
        fields("speed", &Animator::speed);
        fields("updateMode", &Animator::updateMode);
    }

    Animator();
    ~Animator() override;

    // Parameters. A name that the controller has not, with that type, is warned of and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    /// Puts a layer into a state at once, at a normalised time, ending any cross-fade.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    /// Fades a layer from what it plays to a state over seconds of the animator's time.
    void CrossFade(std::string_view stateName, float seconds, int layer = 0, float normalizedTime = 0);
    /// Rewinds: puts back the pose it found, finds what the clips drive again, and starts every layer over
    /// in its default state with the parameters at their defaults.
    void Rebind();

    int LayerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The clip of the layer's current state; empty when it has none.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    bool IsInTransition(int layer) const;

    /// A humanoid rig: its avatar maps bones.
    bool IsHuman() const;
    /// The object of a humanoid bone, or none when the avatar does not map it or the rig lacks it.
    SceneObject* GetBoneTransform(HumanBone bone) const;

    static int StringToHash(std::string_view name);
    /// The animators that the animation system steps: those enabled on active objects.
    static std::size_t EnabledCount();

    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<Avatar> avatar; ///< None for a rig that is not humanoid.
    float speed = 1;                ///< Times the frame's time.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

private:
    friend class AnimationSystem;

    /// One state being played: seconds into its clip, counted on over loops.
    struct StatePlay
    {
        int state = -1;
        float time = 0;
        bool fresh = false; ///< Just entered: events at its very start are still to come.
    };

    struct LayerPlay
    {
        StatePlay current;
        StatePlay next; ///< The state faded to, during a cross-fade.
        float fadeElapsed = 0;
        float fadeDuration = 0;
    };

    struct ParameterValue
    {
        float number = 0;
        int integer = 0;
        bool flag = false;
    };

    /// What one binding of the plan drives on this animator's objects.
    struct Target
    {
        Ref<SceneObject> object;
        Ref<Component> component;
        AnimatedProperties* properties = nullptr; ///< The component's, valid while it lives.
        int property = -1;
    };

    struct PendingEvent
    {
        std::shared_ptr<AnimationClip> clip;
        std::size_t index = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    static std::vector<Ref<Animator>> EnabledAnimators();

    /// Advances by seconds of the clock its update mode names; the animation system's call.
    void Step(float seconds);

    bool IsBound() const { return bound && boundController == controller; }
    void EnsureBound();
    void Bind();
    void BindTarget(const AnimatorPlan::Binding& binding, Target& target, float* restSlots);
    void RestorePose();

    const AnimatorState& StateOf(std::size_t layer, const StatePlay& play) const;
    StatePlay Enter(std::size_t layer, int state, float normalizedTime) const;
    int FindPlayableState(std::string_view stateName, int layer) const;
    const StatePlay* CurrentPlay(int layer) const;

    void StepLayer(std::size_t layer, float delta, std::vector<PendingEvent>& events);
    void Advance(std::size_t layer, StatePlay& play, float delta, std::vector<PendingEvent>& events) const;
    void CheckTransitions(std::size_t layer, float normalizedBefore, bool wasFresh);
    bool Ready(std::size_t layer, const AnimatorPlan::Transition& transition, float normalizedBefore,
               bool wasFresh) const;
    void StartTransition(std::size_t layer, const AnimatorPlan::Transition& transition);

    void Pose();
    void Sample(std::size_t layer, const StatePlay& play, std::vector<float>& into) const;
    bool Apply();
    void FireEvents(const std::vector<PendingEvent>& events);
    void CallEvent(const AnimationEvent& event, const AnimationClip& clip);

    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    ParameterValue* SettableValue(std::string_view name, AnimatorParameterType type);

    const AnimatorPlan* plan = nullptr; ///< The bound controller's.
    std::shared_ptr<AnimatorController> boundController;
    bool bound = false;
    std::vector<LayerPlay> layers;
    std::vector<ParameterValue> values;
    std::vector<Target> targets; ///< One for each binding of the plan.
    std::vector<float> rest;     ///< The slots as the animator found them.
    std::vector<float> pose;
    std::vector<float> sampleFrom;
    std::vector<float> sampleTo;
    std::size_t enabledIndex = 0;
};

} // namespace Engine
