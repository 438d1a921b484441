#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string>

/// Builders of small screens that the UI tests share. Sizes and positions are in canvas units; a canvas made here
/// holds a reference screen of 1080 x 1920 units.
namespace UIScene
{
Engine::Canvas& MakeCanvas(float matchWidthOrHeight = 0.5f);
/// A rectangle anchored at one point of its parent (0 to 1 each way), with its pivot there too.
Engine::RectTransform& MakeRect(Engine::SceneObject& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                Engine::Vector2 size, std::string name = "Rect");
Engine::Image& MakeImage(Engine::SceneObject& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                         Engine::Vector2 size, Engine::Color color, std::string name = "Image");
Engine::Text& MakeText(Engine::SceneObject& parent, std::string text, Engine::Vector2 position, Engine::Vector2 size,
                       int fontSize, Engine::Color color);
/// A button whose image is its target graphic, centred at `position` of its parent's centre.
Engine::Button& MakeButton(Engine::SceneObject& parent, Engine::Vector2 position, Engine::Vector2 size,
                           std::string name = "Button");
} // namespace UIScene

/// A headless run whose UI lays out and takes touches, on a screen of `width` x `height` pixels. Nothing is drawn.
class UITest : public EngineTest
{
protected:
    UITest();
    ~UITest() override;

    void SetScreen(int width, int height, float dotsPerInch = 160);

    /// A finger that goes down, waits a frame and comes up at the same place.
    void Tap(Engine::Vector2 pixels, int fingerId = 0);
    /// A finger that goes down at `from`, moves to `to` in `steps` frames and stays there; `release` lets go after.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 5, bool release = true, int fingerId = 0);

    /// The centre of a rectangle on the screen, in pixels.
    static Engine::Vector2 ScreenCentre(const Engine::RectTransform& rect);

    Engine::UISystem ui;
};

/// A run that draws the scene and then the UI into an offscreen surface, so that a test can read pixels back; it is
/// skipped where the machine gives no such surface.
class UIDrawTest : public RenderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Draws a frame and reads every pixel, rows from the bottom up.
    std::vector<Engine::Color32> Frame();
    /// A pixel of the last frame read.
    Engine::Color32 At(int x, int y) const;
    /// Writes the last frame read to the file that the environment variable names, when it is set.
    void SaveFrameIfAsked(const char* variable) const;

    std::unique_ptr<Engine::UISystem> ui;
    std::vector<Engine::Color32> pixels;
};
