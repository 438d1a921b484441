#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Maldrek
{

/// Fits a UI panel to the part of the screen that notches and rounded corners leave, and follows it when the
/// screen turns or changes size.
class SafeArea : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("applyOnX", &SafeArea::applyOnX);
        fields("applyOnY", &SafeArea::applyOnY);
        fields("updateSafeArea", &SafeArea::updateSafeArea);
        fields("panelTransform", &SafeArea::panelTransform);
    }

    // Both axes follow the safe area whatever these say.
    bool applyOnX = true;
    bool applyOnY = true;
    bool updateSafeArea = true; ///< Looks again every frame.
    Engine::Rect cachedSafeArea;
    Engine::Vector2 cachedScreenSize{0, 0};
    Engine::ScreenOrientation cachedScreenOrientation = Engine::ScreenOrientation::AutoRotation;
    Engine::Ref<Engine::RectTransform> panelTransform; ///< This object's rectangle when not set.

    /// The screen's safe area, in pixels from the bottom left.
    static Engine::Rect RetrieveSafeArea();
    void Initialize();
    /// Anchors the panel to the area, as parts of the screen.
    void ApplySafeArea(const Engine::Rect& safeArea);
    /// Applies the safe area when it, the screen's size or its orientation changed.
    void Refresh();

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnFrame() override;
};

} // namespace Maldrek
