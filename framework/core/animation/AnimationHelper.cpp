/*
 * Answers questions about an animator from two sources: the layer's current state and clips for
 * what plays now, and the controller's clip list for what exists. Questions about the playing clip
 * go through one lookup that gives null when there is none, and searches by name go through
 * another that gives null when nothing matches. Nothing here keeps state, and the animator is only
 * read.
 */
#include "framework/core/animation/AnimationHelper.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Curve.h"

namespace Maldrek::Helper
{

namespace
{
/// What a layer that plays no clip is called when it is asked for by name.
constexpr std::string_view NoClipName = "null";

// Turns a missing controller into an empty list, so the callers loop over nothing and need no
// check of their own.
std::vector<std::shared_ptr<Engine::AnimationClip>> ControllerClips(const Engine::Animator& animator)
{
    if (!animator.controller)
        return {};
    return animator.controller->AnimationClips();
}
} // namespace

bool AnimationHelper::AnimatorIsPlaying(const Engine::Animator& animator, int layerIndex)
{
    // A time of 0.99 still counts as playing; exactly 1 does not.
    return AnimatorCurrentNormalizedTime(animator, layerIndex) < 1;
}

float AnimationHelper::AnimatorCurrentNormalizedTime(const Engine::Animator& animator, int layerIndex)
{
    return animator.GetCurrentAnimatorStateInfo(layerIndex).normalizedTime;
}

std::shared_ptr<Engine::AnimationClip> AnimationHelper::GetCurrentPlayedAnimationClip(const Engine::Animator& animator,
                                                                                      int indexLayer)
{
    const auto clips = animator.GetCurrentAnimatorClipInfo(indexLayer);
    if (clips.empty())
        return nullptr;
    return clips.front().clip;
}

bool AnimationHelper::AnimatorIsPlayingAnimation(const Engine::Animator& animator,
                                                 const std::shared_ptr<Engine::AnimationClip>& animationClip,
                                                 int indexLayer)
{
    // Compares pointers, not names, so a different clip object with the same name does not match.
    // Two null pointers are equal, which is how asking for none works.
    return GetCurrentPlayedAnimationClip(animator, indexLayer) == animationClip;
}

bool AnimationHelper::AnimatorIsPlayingAnimation(const Engine::Animator& animator, std::string_view animationName,
                                                 int indexLayer)
{
    const auto clip = GetCurrentPlayedAnimationClip(animator, indexLayer);
    // Settled first, because there is no clip to read a name from.
    if (!clip)
        return animationName == NoClipName;
    return clip->name == animationName;
}

std::vector<std::string> AnimationHelper::GetAllAnimatorAnimations(const Engine::Animator& animator)
{
    std::vector<std::string> names;
    // Clips that share a name are each listed, though a search by name finds only the first of
    // them.
    for (const auto& clip : ControllerClips(animator))
        names.push_back(clip->name);
    return names;
}

bool AnimationHelper::AnimatorContainsAnimation(const Engine::Animator& animator, std::string_view name)
{
    return GetAnimationClip(animator, name) != nullptr;
}

std::shared_ptr<Engine::AnimationClip> AnimationHelper::GetAnimationClip(const Engine::Animator& animator,
                                                                         std::string_view name)
{
    for (const auto& clip : ControllerClips(animator))
    {
        if (clip->name == name)
            return clip;
    }
    return nullptr;
}

std::optional<std::vector<Engine::AnimationEvent>>
AnimationHelper::GetAnimationMarkers(const Engine::Animator& animator, std::string_view animName)
{
    // An unknown clip gives no value, while a known clip without events gives an empty list, so
    // callers can tell the two apart.
    const auto clip = GetAnimationClip(animator, animName);
    if (!clip)
        return std::nullopt;
    return clip->events;
}

// Measured from time 0, not from the first key: keys at 1 and 3 give 3, not 2.
float AnimationHelper::GetAnimationCurveDuration(const Engine::AnimationCurve& curve)
{
    const auto& keys = curve.Keys();
    return keys.empty() ? 0 : keys.back().time;
}

} // namespace Maldrek::Helper
