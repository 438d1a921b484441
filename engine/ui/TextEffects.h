#pragma once

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine
{

class SceneObject;
struct GraphicFrame;

/// Eats the graphics of its object away in a soft-edged pattern of blots as `amount` goes from 0 (whole) to 1 (gone),
/// lighting the edge that it eats along in `edgeColor`: the fade of a trick's text when its streak ends. The pattern
/// belongs to the graphic and moves and shrinks with it.
class DissolveEffect : public Component, public AnimatedProperties
{
public:
    static void Describe(auto& fields)
    {
        fields("amount", &DissolveEffect::amount);
        fields("softness", &DissolveEffect::softness);
        fields("edgeWidth", &DissolveEffect::edgeWidth);
        fields("edgeColor", &DissolveEffect::edgeColor);
    }

    float amount = 0;       ///< 0 to 1.
    float softness = 0.15f; ///< How gradually a blot fades, as a part of the pattern's range.
    float edgeWidth = 0.1f; ///< How far the lit edge reaches into what remains, as a part of the range.
    Color edgeColor = Palette::Sun;

    // Animated: "amount".
    int FindAnimatedProperty(std::string_view name) const override { return name == "amount" ? 0 : -1; }
    float GetAnimatedProperty(int) const override { return amount; }
    void SetAnimatedProperty(int, float value) override { amount = value; }
};

/// Sweeps a slanted band of light across the graphics of its object, once each time it plays: the flash of a trick's
/// text when its multiplier goes up. It plays when it is enabled, and again from the start on `Play`.
class ShineEffect : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("duration", &ShineEffect::duration);
        fields("width", &ShineEffect::width);
        fields("brightness", &ShineEffect::brightness);
        fields("playOnEnable", &ShineEffect::playOnEnable);
        fields("unscaledTime", &ShineEffect::unscaledTime);
    }

    float duration = 0.6f;   ///< Seconds of one sweep.
    float width = 0.25f;     ///< Of the band, as a part of the graphic's width.
    float brightness = 0.7f; ///< Light added at the band's middle, 0 to 1.
    bool playOnEnable = true;
    bool unscaledTime = false; ///< Sweeps in real time, while the game is frozen too.

    /// Starts the sweep from the start, also while one plays.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    /// How far the running sweep has gone, 0 to 1.
    float Progress() const { return progress; }

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float progress = 0;
    bool playing = false;
};

/// Fills in a graphic's frame with the effects on its object that are enabled.
void ApplyTextEffects(const SceneObject& object, GraphicFrame& frame);

} // namespace Engine
