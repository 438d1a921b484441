/*
 * Advances the shine's sweep by the frame's time and copies the state of the effects into the
 * frame that a graphic is drawn with.
 */
#include "engine/ui/TextEffects.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIGeometry.h"

namespace Engine
{

void ShineEffect::Play()
{
    progress = 0;
    playing = true;
}

void ShineEffect::OnEnabled()
{
    if (playOnEnable)
        Play();
}

void ShineEffect::OnFrame()
{
    if (!playing)
        return;
    const float seconds = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // With a duration of 0.6, a frame of 0.03 seconds adds 0.05. A duration of zero or less ends
    // the sweep at once instead of dividing by it.
    progress = duration > 0 ? progress + seconds / duration : 1;
    if (progress >= 1)
    {
        progress = 1;
        playing = false;
    }
}

void ApplyTextEffects(const SceneObject& object, GraphicFrame& frame)
{
    if (const auto* dissolve = object.GetComponent<DissolveEffect>(); dissolve && dissolve->IsActiveAndEnabled())
    {
        // The fourth part is free here: `UIGeometry::AddVertex` puts the corner radius there.
        frame.dissolve = {Clamp01(dissolve->amount), Clamp01(dissolve->softness), Clamp01(dissolve->edgeWidth), 0};
        frame.edgeColor = dissolve->edgeColor.ToColor32();
    }
    if (const auto* shine = object.GetComponent<ShineEffect>();
        shine && shine->IsActiveAndEnabled() && shine->IsPlaying())
        frame.shine = {shine->Progress(), shine->width, Clamp01(shine->brightness), 0};
}

} // namespace Engine
