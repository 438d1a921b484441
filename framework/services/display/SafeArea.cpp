/*
 * Turns the device's safe area from pixels into anchors on a panel. The panel is found at
 * creation, the area is applied at start, and later frames look again while `updateSafeArea` is
 * set. The cached area, size and orientation keep unchanged frames from writing the anchors.
 */
#include "framework/services/display/SafeArea.h"

#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace Maldrek
{

namespace
{
/// The largest height that a real screen's safe area can have; more is a platform's garbage.
constexpr float MaxSafeHeight = 2147483648.0f;

Engine::ScreenInfo CurrentScreen()
{
    Engine::Application* application = Engine::Application::Current();
    return application ? application->GetDevice().Screen() : Engine::ScreenInfo{};
}
} // namespace

void SafeArea::OnComponentCreated()
{
    Initialize();
    // Without a rectangle there is nothing to fit, so the whole object goes, not just this
    // component.
    if (!panelTransform)
        Engine::Destroy(Owner());
}

void SafeArea::OnComponentStarted()
{
    Refresh();
}

void SafeArea::OnFrame()
{
    if (updateSafeArea)
        Refresh();
}

Engine::Rect SafeArea::RetrieveSafeArea()
{
    const Engine::Vector4 area = CurrentScreen().safeArea;
    return {area.x, area.y, area.z, area.w};
}

void SafeArea::Initialize()
{
    if (!panelTransform)
        panelTransform = GetComponent<Engine::RectTransform>();
}

void SafeArea::Refresh()
{
    const Engine::Rect area = RetrieveSafeArea();
    // NaN needs its own test, since every ordering comparison with it is false.
    if (std::isnan(area.width) || area.width > std::numeric_limits<float>::max() || std::isnan(area.height) ||
        area.height > MaxSafeHeight)
        return;

    const Engine::ScreenInfo screen = CurrentScreen();
    const Engine::Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Orientation is compared too, because a half turn can leave both the size and the area equal.
    if (area == cachedSafeArea && size == cachedScreenSize && screen.orientation == cachedScreenOrientation)
        return;

    cachedScreenSize = size;
    cachedScreenOrientation = screen.orientation;
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(const Engine::Rect& safeArea)
{
    const Engine::ScreenInfo screen = CurrentScreen();
    const Engine::Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (panelTransform && size.x > 0 && size.y > 0)
    {
        // On a 1000 by 2000 screen, an area from y = 100 with height 1800 gives vertical anchors
        // of 0.05 and 0.95.
        panelTransform->anchorMin = safeArea.Position() / size;
        panelTransform->anchorMax = (safeArea.Position() + safeArea.Size()) / size;
    }
    // Stored even when the screen has no size yet; the first real size then differs from the
    // cached one, and Refresh applies the area again.
    cachedSafeArea = safeArea;
}

} // namespace Maldrek
