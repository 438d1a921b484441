/*
 * Draws a version label whose place and font size scale with the screen's height over a reference
 * height. Both are worked out afresh from the device's screen on each overlay call, so nothing is
 * cached when the screen changes.
 */
#include "sdk/sample/VorlaSDKDebug.h"

#include "engine/device/Application.h"
#include "engine/scene/Schedule.h"
#include "sdk/facade/VorlaSDK.h"

#include <cmath>

namespace VorlaInternal
{

namespace
{
constexpr float labelWidthInFonts = 30; ///< Room for the label, in font sizes.
constexpr float labelHeightInFonts = 2;
} // namespace

std::string VorlaSDKDebug::Label()
{
    return std::string("Vorla SDK ") + Vorla::VorlaSDK::version + " debug";
}

Engine::Rect VorlaSDKDebug::LabelRect() const
{
    const Engine::ScreenInfo screen = Engine::Application::Current()->GetDevice().Screen();
    const float scale = static_cast<float>(screen.height) / screenHeightOfReference;
    const float size = scale * static_cast<float>(fontSize);
    const float safeTop = screen.safeArea.y + screen.safeArea.w;
    const float x = screen.safeArea.x + scale * left;
    const float labelTop = safeTop - scale * top;
    // The y given is the lower edge, hence the subtraction. With the defaults at height 1024,
    // scale is 0.5 and size 15: a 450 by 30 box starting 40 below the safe top.
    return {x, labelTop - size * labelHeightInFonts, size * labelWidthInFonts, size * labelHeightInFonts};
}

void VorlaSDKDebug::OnOverlay()
{
    const Engine::ScreenInfo screen = Engine::Application::Current()->GetDevice().Screen();
    // A copy, so the scaled size never feeds back into the field.
    Engine::LabelStyle scaled = style;
    scaled.fontSize = static_cast<int>(
        std::lround(static_cast<float>(screen.height) / screenHeightOfReference * static_cast<float>(fontSize)));
    Engine::Overlay::Label(LabelRect(), Label(), scaled);
}

void VorlaSDKInternalTest::OnComponentCreated()
{
    Engine::Destroy(*this);
}

} // namespace VorlaInternal
