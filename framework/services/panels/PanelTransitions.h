#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/panels/PanelTransition.h"
#include "framework/services/panels/TransitionUtils.h"

#include <vector>

// The transitions that ease one property of a panel from its closed look to its open look and back. Each
// eases over its duration with t = elapsed / duration, clamped to 0 .. 1 (a duration of 0 or less shows the
// end at once), is done once t reaches 1, and ends every transition, open or close, on its open look: after
// a close the panel is hidden by its deactivation, ready to open again.

namespace Maldrek
{

/// Fades the alpha of the images, keeping their colour.
class PanelTransitionAlphaBlending : public PanelTransition
{
public:
    static void Describe(auto& fields)
    {
        DescribeTransition(fields);
        fields("animationDuration", &PanelTransitionAlphaBlending::animationDuration);
        fields("images", &PanelTransitionAlphaBlending::images);
        fields("lerpType", &PanelTransitionAlphaBlending::lerpType);
        fields("closedAlpha", &PanelTransitionAlphaBlending::closedAlpha);
        fields("opennedAlpha", &PanelTransitionAlphaBlending::opennedAlpha);
    }

    float animationDuration = 1; ///< Seconds.
    std::vector<Engine::Ref<Engine::Image>> images;
    TransitionUtils::ELerpType lerpType = TransitionUtils::ELerpType::eLinear;
    float closedAlpha = 0;
    float opennedAlpha = 1;

    float GetDuration(ETransitionType transitionType) const override;
    void OnFinished(ETransitionType transitionType) override;

protected:
    void OnInitialize(ETransitionType transitionType) override;
    bool Execute(ETransitionType transitionType, float time) override;

private:
    void SetAlpha(float alpha) const;
};

/// Blends the whole colour of the images.
class PanelTransitionColor : public PanelTransition
{
public:
    static void Describe(auto& fields)
    {
        DescribeTransition(fields);
        fields("animationDuration", &PanelTransitionColor::animationDuration);
        fields("images", &PanelTransitionColor::images);
        fields("lerpType", &PanelTransitionColor::lerpType);
        fields("closedColor", &PanelTransitionColor::closedColor);
        fields("opennedColor", &PanelTransitionColor::opennedColor);
    }

    float animationDuration = 1; ///< Seconds.
    std::vector<Engine::Ref<Engine::Image>> images;
    TransitionUtils::ELerpType lerpType = TransitionUtils::ELerpType::eLinear;
    Engine::Color closedColor = Engine::Color::White;
    Engine::Color opennedColor = Engine::Color::White;

    float GetDuration(ETransitionType transitionType) const override;
    void OnFinished(ETransitionType transitionType) override;

protected:
    void OnInitialize(ETransitionType transitionType) override;
    bool Execute(ETransitionType transitionType, float time) override;

private:
    void SetColor(const Engine::Color& color) const;
};

/// Slides the anchored position of a rectangle (the object's own when none is set).
class PanelTransitionPosition : public PanelTransition
{
public:
    static void Describe(auto& fields)
    {
        DescribeTransition(fields);
        fields("animationDuration", &PanelTransitionPosition::animationDuration);
        fields("basedAffectedTransform", &PanelTransitionPosition::basedAffectedTransform);
        fields("lerpType", &PanelTransitionPosition::lerpType);
        fields("openPos", &PanelTransitionPosition::openPos);
        fields("closedPos", &PanelTransitionPosition::closedPos);
    }

    float animationDuration = 1; ///< Seconds.
    Engine::Ref<Engine::RectTransform> basedAffectedTransform;
    TransitionUtils::ELerpType lerpType = TransitionUtils::ELerpType::eLinear;
    Engine::Vector2 openPos{0, 0};   ///< Units.
    Engine::Vector2 closedPos{0, 0}; ///< Units.

    float GetDuration(ETransitionType transitionType) const override;
    void OnFinished(ETransitionType transitionType) override;

protected:
    void OnInitialize(ETransitionType transitionType) override;
    bool Execute(ETransitionType transitionType, float time) override;

private:
    void SetPosition(Engine::Vector2 position) const;
};

/// Scales a rectangle (the object's own when none is set) in x and y; its z scale becomes 0.
class PanelTransitionScale : public PanelTransition
{
public:
    static void Describe(auto& fields)
    {
        DescribeTransition(fields);
        fields("animationDuration", &PanelTransitionScale::animationDuration);
        fields("basedAffectedTransform", &PanelTransitionScale::basedAffectedTransform);
        fields("lerpType", &PanelTransitionScale::lerpType);
        fields("closeScale", &PanelTransitionScale::closeScale);
        fields("openScale", &PanelTransitionScale::openScale);
    }

    float animationDuration = 1; ///< Seconds.
    Engine::Ref<Engine::RectTransform> basedAffectedTransform;
    TransitionUtils::ELerpType lerpType = TransitionUtils::ELerpType::eLinear;
    Engine::Vector2 closeScale{0, 0};
    Engine::Vector2 openScale{0, 0};

    float GetDuration(ETransitionType transitionType) const override;
    void OnFinished(ETransitionType transitionType) override;

protected:
    void OnInitialize(ETransitionType transitionType) override;
    bool Execute(ETransitionType transitionType, float time) override;

private:
    void SetScale(Engine::Vector2 scale) const;
};

/// Slides a rectangle in from `startPos` to `openPos` and out on to `endPos`, each way with its own duration
/// and curve.
class PanelTransitionThreePosition : public PanelTransition
{
public:
    static void Describe(auto& fields)
    {
        DescribeTransition(fields);
        fields("animationOpenDuration", &PanelTransitionThreePosition::animationOpenDuration);
        fields("animationCloseDuration", &PanelTransitionThreePosition::animationCloseDuration);
        fields("basedAffectedTransform", &PanelTransitionThreePosition::basedAffectedTransform);
        fields("openLerpType", &PanelTransitionThreePosition::openLerpType);
        fields("closeLerpType", &PanelTransitionThreePosition::closeLerpType);
        fields("startPos", &PanelTransitionThreePosition::startPos);
        fields("openPos", &PanelTransitionThreePosition::openPos);
        fields("endPos", &PanelTransitionThreePosition::endPos);
    }

    float animationOpenDuration = 1;  ///< Seconds.
    float animationCloseDuration = 1; ///< Seconds.
    Engine::Ref<Engine::RectTransform> basedAffectedTransform;
    TransitionUtils::ELerpType openLerpType = TransitionUtils::ELerpType::eLinear;
    TransitionUtils::ELerpType closeLerpType = TransitionUtils::ELerpType::eLinear;
    Engine::Vector2 startPos{0, 0}; ///< Units.
    Engine::Vector2 openPos{0, 0};  ///< Units.
    Engine::Vector2 endPos{0, 0};   ///< Units.

    float GetDuration(ETransitionType transitionType) const override;
    void OnFinished(ETransitionType transitionType) override;

protected:
    void OnInitialize(ETransitionType transitionType) override;
    bool Execute(ETransitionType transitionType, float time) override;

private:
    void SetPosition(Engine::Vector2 position) const;
};

} // namespace Maldrek
