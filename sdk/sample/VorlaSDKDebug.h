#pragma once

#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"

namespace VorlaInternal
{

/// Writes the SDK's version in the top left corner of the safe area, sized for the screen's height.
class VorlaSDKDebug : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("fontSize", &VorlaSDKDebug::fontSize);
        fields("top", &VorlaSDKDebug::top);
        fields("left", &VorlaSDKDebug::left);
        fields("screenHeightOfReference", &VorlaSDKDebug::screenHeightOfReference);
    }

    int fontSize = 30;                    ///< Pixels at the reference height.
    float top = 20;                       ///< Pixels below the safe area's top, at the reference height.
    float left = 20;                      ///< Pixels right of the safe area's left edge, at the reference height.
    float screenHeightOfReference = 2048; ///< Pixels.
    Engine::LabelStyle style{14, Engine::TextAnchor::UpperLeft, Engine::Color{0.5f, 0.5f, 0.5f, 1}};

    /// The label's text and where it goes, in screen pixels from the bottom left.
    static std::string Label();
    Engine::Rect LabelRect() const;

private:
    void OnOverlay() override;
};

/// A component of the SDK's internal test scenes: it removes itself at creation.
class VorlaSDKInternalTest : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

private:
    void OnComponentCreated() override;
};

} // namespace VorlaInternal
