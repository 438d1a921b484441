#pragma once

#include "engine/core/Maths.h"
#include "framework/core/singletons/SingleBehavior.h"

namespace Maldrek::Mobile
{

/// Feeds `MobileInput` once a frame from the device's touches, and keeps touches that land on the user interface
/// from becoming presses. One per scene; it registers itself at its start hook.
class TouchEventsHandler : public Utils::SingleBehavior<TouchEventsHandler>
{
public:
    static void Describe(auto& fields)
    {
        fields("stopInteractionWhenOverUI", &TouchEventsHandler::stopInteractionWhenOverUI);
        fields("startInteractionWhenEndOverUI", &TouchEventsHandler::startInteractionWhenEndOverUI);
        fields("forceInteractionWhenOverUI", &TouchEventsHandler::forceInteractionWhenOverUI);
    }

    bool stopInteractionWhenOverUI = false;    ///< A held finger that moves onto the interface is released there.
    bool startInteractionWhenEndOverUI = true; ///< A touch that began on the interface presses once it leaves it.
    bool forceInteractionWhenOverUI = false;   ///< A touch that begins on the interface presses anyway.

    /// Whether the position (pixels from the bottom left) is over an element of the user interface.
    virtual bool IsOverUI(Engine::Vector2 position);

    void StartInteraction(Engine::Vector2 pos, int fingerId);
    void ContinueInteraction(Engine::Vector2 pos, int fingerId);
    void FinishInteraction(Engine::Vector2 pos, int fingerId);
    /// The mouse is not a finger here.
    void ManageMouseAsFinger();

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace Maldrek::Mobile
