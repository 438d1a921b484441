#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Animator;
class AnimationClip;
class AnimationCurve;
struct AnimationEvent;
} // namespace Engine

namespace Maldrek::Helper
{

/// Questions about what an animator plays on a layer (its layer numbers), and about the clips of its controller.
/// An animator without a controller plays nothing and has no clips.
class AnimationHelper
{
public:
    /// The layer's current state has not yet played through once: its normalised time is below 1.
    static bool AnimatorIsPlaying(const Engine::Animator& animator, int layerIndex);
    static float AnimatorCurrentNormalizedTime(const Engine::Animator& animator, int layerIndex);

    /// The first clip of the layer's current clips; none when it plays none.
    static std::shared_ptr<Engine::AnimationClip> GetCurrentPlayedAnimationClip(const Engine::Animator& animator,
                                                                                int indexLayer);
    /// The layer's current clip is this one; none is playing none.
    static bool AnimatorIsPlayingAnimation(const Engine::Animator& animator,
                                           const std::shared_ptr<Engine::AnimationClip>& animationClip, int indexLayer);
    /// The layer's current clip has this name; a layer that plays no clip answers true only to "null".
    static bool AnimatorIsPlayingAnimation(const Engine::Animator& animator, std::string_view animationName,
                                           int indexLayer);

    /// The names of the controller's clips, in the controller's order.
    static std::vector<std::string> GetAllAnimatorAnimations(const Engine::Animator& animator);
    static bool AnimatorContainsAnimation(const Engine::Animator& animator, std::string_view name);
    /// The controller's first clip of that name, or none.
    static std::shared_ptr<Engine::AnimationClip> GetAnimationClip(const Engine::Animator& animator,
                                                                   std::string_view name);
    /// The events of the clip of that name; none when the controller has no such clip.
    static std::optional<std::vector<Engine::AnimationEvent>> GetAnimationMarkers(const Engine::Animator& animator,
                                                                                  std::string_view animName);

    /// The time of the curve's last key, in seconds; 0 for a curve without keys.
    static float GetAnimationCurveDuration(const Engine::AnimationCurve& curve);
};

} // namespace Maldrek::Helper
