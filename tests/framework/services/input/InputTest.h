#pragma once

#include "framework/services/FrameworkServices.h"
#include "framework/services/input/MobileInput.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "tests/framework/services/ServicesTest.h"

/// A started framework with every log line printed and the touch layer fed by a handler in the scene. The screen
/// is 540 x 960 pixels unless a test sets another.
class InputTest : public ServicesTest
{
protected:
    InputTest()
    {
        StartFrameworkWithLog();
        Maldrek::StartFrameworkServices();
        handler = &MakeObject("Touches").AddComponent<Maldrek::Mobile::TouchEventsHandler>();
        RunFrame();
    }

    /// Touches at fractions of the screen, each followed by one frame.
    void Down(int finger, float x, float y = 0.5f)
    {
        Device().TouchDown(finger, Pixels(x, y));
        RunFrame();
    }
    void Move(int finger, float x, float y = 0.5f)
    {
        Device().TouchMove(finger, Pixels(x, y));
        RunFrame();
    }
    void Up(int finger, float x, float y = 0.5f)
    {
        Device().TouchUp(finger, Pixels(x, y));
        RunFrame();
    }

    Engine::Vector2 Pixels(float x, float y)
    {
        const Engine::ScreenInfo screen = Device().Screen();
        return {x * static_cast<float>(screen.width), y * static_cast<float>(screen.height)};
    }

    Maldrek::Mobile::TouchEventsHandler* handler = nullptr;
};
