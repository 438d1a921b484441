/*
 * Eases alpha, colour, position or scale between the looks of a closed and an open panel. The
 * classes share one pattern: OnInitialize shows the starting value at once, Execute turns the
 * elapsed time into a fraction, blends between two ends chosen by the type and reports whether the
 * fraction is still below 1. The setters write straight to the images or rectangle, so nothing of
 * the previous look is stored and a new run starts from its configured value, not from what is on
 * screen.
 */
#include "framework/services/panels/PanelTransitions.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Maldrek
{

namespace
{
using ETransitionType = PanelTransition::ETransitionType;

/// The part of the transition that has played; a transition without a duration is over at once.
float Progress(float time, float duration)
{
    // Also keeps a negative duration from hanging the transition: 0.5 / -1 would clamp to 0 on
    // every frame and never reach 1.
    if (duration <= 0)
        return 1;
    // With a duration of 2, a time of 0.5 gives 0.25 and a time of 3 gives 1. The clamp lets the
    // last step land on 1 however long the frame was.
    return Engine::Clamp01(time / duration);
}

bool Opening(ETransitionType transitionType)
{
    return transitionType == ETransitionType::eOpen;
}

/// The rectangle that is set, else the one of the transition's own object.
Engine::RectTransform* AffectedTransform(const PanelTransition& transition,
                                         const Engine::Ref<Engine::RectTransform>& setOne)
{
    if (Engine::RectTransform* rect = setOne.Get())
        return rect;
    // Looked up on every call, so a set rectangle that goes away is replaced by the object's own
    // from then on.
    return transition.GetComponent<Engine::RectTransform>();
}
} // namespace

// ---- Alpha

float PanelTransitionAlphaBlending::GetDuration(ETransitionType) const
{
    return animationDuration;
}

void PanelTransitionAlphaBlending::OnInitialize(ETransitionType transitionType)
{
    SetAlpha(Opening(transitionType) ? closedAlpha : opennedAlpha);
}

bool PanelTransitionAlphaBlending::Execute(ETransitionType transitionType, float time)
{
    const float t = Progress(time, animationDuration);
    const float from = Opening(transitionType) ? closedAlpha : opennedAlpha;
    const float to = Opening(transitionType) ? opennedAlpha : closedAlpha;
    // With the default values, 0.25 seconds into the run gives alpha 0.25 when opening and 0.75
    // when closing.
    SetAlpha(TransitionUtils::Lerp(from, to, t, lerpType));
    return t < 1;
}

void PanelTransitionAlphaBlending::OnFinished(ETransitionType)
{
    SetAlpha(opennedAlpha);
}

void PanelTransitionAlphaBlending::SetAlpha(float alpha) const
{
    // Empty entries are skipped. With no images at all the transition still runs its full
    // duration, and the panel waits for it.
    for (const Engine::Ref<Engine::Image>& image : images)
        if (image)
            image->color.a = alpha;
}

// ---- Colour

float PanelTransitionColor::GetDuration(ETransitionType) const
{
    return animationDuration;
}

void PanelTransitionColor::OnInitialize(ETransitionType transitionType)
{
    SetColor(Opening(transitionType) ? closedColor : opennedColor);
}

bool PanelTransitionColor::Execute(ETransitionType transitionType, float time)
{
    const float t = Progress(time, animationDuration);
    // Both are references to the configured colours, so a change to those during a run shows on
    // the next frame.
    const Engine::Color& from = Opening(transitionType) ? closedColor : opennedColor;
    const Engine::Color& to = Opening(transitionType) ? opennedColor : closedColor;
    SetColor(TransitionUtils::Lerp(from, to, t, lerpType));
    return t < 1;
}

void PanelTransitionColor::OnFinished(ETransitionType)
{
    SetColor(opennedColor);
}

void PanelTransitionColor::SetColor(const Engine::Color& color) const
{
    // Alpha is overwritten along with the colour, so an alpha fade on the same image would compete
    // with this one.
    for (const Engine::Ref<Engine::Image>& image : images)
        if (image)
            image->color = color;
}

// ---- Position

float PanelTransitionPosition::GetDuration(ETransitionType) const
{
    return animationDuration;
}

void PanelTransitionPosition::OnInitialize(ETransitionType transitionType)
{
    SetPosition(Opening(transitionType) ? closedPos : openPos);
}

bool PanelTransitionPosition::Execute(ETransitionType transitionType, float time)
{
    const float t = Progress(time, animationDuration);
    // Closing swaps the two ends rather than running time backwards, so the curve is applied from
    // the start of the movement in both directions.
    const Engine::Vector2 from = Opening(transitionType) ? closedPos : openPos;
    const Engine::Vector2 to = Opening(transitionType) ? openPos : closedPos;
    SetPosition(TransitionUtils::Lerp(from, to, t, lerpType));
    return t < 1;
}

void PanelTransitionPosition::OnFinished(ETransitionType)
{
    SetPosition(openPos);
}

void PanelTransitionPosition::SetPosition(Engine::Vector2 position) const
{
    // Without a rectangle nothing moves, but the transition still takes its full time.
    if (Engine::RectTransform* rect = AffectedTransform(*this, basedAffectedTransform))
        rect->anchoredPosition = position;
}

// ---- Scale

float PanelTransitionScale::GetDuration(ETransitionType) const
{
    return animationDuration;
}

void PanelTransitionScale::OnInitialize(ETransitionType transitionType)
{
    SetScale(Opening(transitionType) ? closeScale : openScale);
}

bool PanelTransitionScale::Execute(ETransitionType transitionType, float time)
{
    const float t = Progress(time, animationDuration);
    const Engine::Vector2 from = Opening(transitionType) ? closeScale : openScale;
    const Engine::Vector2 to = Opening(transitionType) ? openScale : closeScale;
    SetScale(TransitionUtils::Lerp(from, to, t, lerpType));
    return t < 1;
}

void PanelTransitionScale::OnFinished(ETransitionType)
{
    SetScale(openScale);
}

void PanelTransitionScale::SetScale(Engine::Vector2 scale) const
{
    // The rectangle only serves to find the object; the scale is set on its owner.
    if (Engine::RectTransform* rect = AffectedTransform(*this, basedAffectedTransform))
        rect->Owner().SetLocalScale({scale.x, scale.y, 0});
}

// ---- Three positions

float PanelTransitionThreePosition::GetDuration(ETransitionType transitionType) const
{
    return Opening(transitionType) ? animationOpenDuration : animationCloseDuration;
}

void PanelTransitionThreePosition::OnInitialize(ETransitionType transitionType)
{
    SetPosition(Opening(transitionType) ? startPos : openPos);
}

bool PanelTransitionThreePosition::Execute(ETransitionType transitionType, float time)
{
    const bool opening = Opening(transitionType);
    // Taken from GetDuration so that the played length matches the one reported to the panel for
    // that type.
    const float t = Progress(time, GetDuration(transitionType));
    const Engine::Vector2 from = opening ? startPos : openPos;
    // Closing carries on to a third point instead of going back: with startPos (-100, 0), openPos
    // (0, 0) and endPos (100, 0), a linear close is at (50, 0) halfway through.
    const Engine::Vector2 to = opening ? openPos : endPos;
    SetPosition(TransitionUtils::Lerp(from, to, t, opening ? openLerpType : closeLerpType));
    return t < 1;
}

void PanelTransitionThreePosition::OnFinished(ETransitionType)
{
    // After a close this jumps from endPos back to openPos; the next opening still begins at
    // startPos, because OnInitialize places it there.
    SetPosition(openPos);
}

void PanelTransitionThreePosition::SetPosition(Engine::Vector2 position) const
{
    if (Engine::RectTransform* rect = AffectedTransform(*this, basedAffectedTransform))
        rect->anchoredPosition = position;
}

} // namespace Maldrek
