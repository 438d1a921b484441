/*
 * Checks how DesktopDevice turns SDL events into touches, keys, text, pauses and a quit request.
 * The fixture opens a small offscreen device, and each test pushes hand-made events into SDL's
 * queue and then polls once per simulated frame. Input is global, so every poll begins a new input
 * frame first. Opening without a display is tested apart from the fixture, with the environment
 * changed under a guard.
 */
#include "engine/device/DesktopDevice.h"

#include "engine/input/Input.h"
#include "tests/engine/render/RenderTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace Engine;

namespace
{
/// Sets environment variables for one test and puts them back after it.
class EnvironmentGuard
{
public:
    void Set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        // The old value is copied into a string because the pointer from getenv may not stay valid
        // once the environment changes.
        saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    ~EnvironmentGuard()
    {
        // Undone in reverse, so that a name set twice ends with its first saved value: after A is
        // changed to B and then to C, this restores B and then A.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    // An empty optional means the variable was not set at all, which differs from being set to an
    // empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

/// An offscreen desktop device of a known size; skipped where the machine has no offscreen OpenGL ES 3.
class DesktopDeviceTest : public testing::Test
{
protected:
    static constexpr int Width = 60;
    static constexpr int Height = 100;

    void SetUp() override
    {
        DesktopSettings settings;
        settings.width = Width;
        settings.height = Height;
        settings.offscreen = true;
        std::string failure;
        device = DesktopDevice::Open(settings, failure);
        // The skip returns from SetUp, and GoogleTest then leaves out the test body, so no test
        // uses a null device.
        if (!device)
            GTEST_SKIP() << "This machine gives no offscreen OpenGL ES 3 surface: " << failure;
        Engine::GraphicsContext::KeepDriverLoaded();
        // Takes in the events that opening the device may have queued, so that they do not mix
        // with those a test pushes.
        Input::BeginFrame();
        device->PollEvents();
    }

    void Push(SDL_Event event)
    {
        event.common.timestamp = SDL_GetTicks();
        // SDL copies the event into its queue, so the address of this local parameter is enough.
        SDL_PushEvent(&event);
    }

    void Poll()
    {
        // The new input frame must begin before the events arrive, so that began, ended and
        // key-down states belong to this poll alone.
        Input::BeginFrame();
        device->PollEvents();
    }

    std::unique_ptr<DesktopDevice> device;
};

// Positions are in SDL's window coordinates, with y counted down from the top.
SDL_Event MouseButton(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

SDL_Event WindowEvent(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}
} // namespace

// Uses no fixture, since the point is that opening fails. With all three variables unset, SDL has
// neither a display to connect to nor a driver chosen for it.
TEST(DesktopDeviceOpenTest, RefusesSdlsInvisibleFallbackWhenNoDisplayIsThere)
{
    EnvironmentGuard environment;
    environment.Set("DISPLAY", nullptr);
    environment.Set("WAYLAND_DISPLAY", nullptr);
    environment.Set("SDL_VIDEODRIVER", nullptr);
    std::string failure;
    const auto device = DesktopDevice::Open({}, failure);
    EXPECT_EQ(device, nullptr);
    EXPECT_NE(failure.find("No display"), std::string::npos) << failure;
    EXPECT_EQ(failure.find('\n'), std::string::npos) << "The reason is one line";
}

TEST_F(DesktopDeviceTest, ItsScreenIsTheSurfaceInPixels)
{
    const ScreenInfo screen = device->Screen();
    EXPECT_EQ(screen.width, Width);
    EXPECT_EQ(screen.height, Height);
    EXPECT_EQ(device->Graphics().Width(), Width);
}

TEST_F(DesktopDeviceTest, TheMouseIsFingerZeroInPixelsFromTheBottomLeft)
{
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 30));
    Poll();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0)->fingerId, 0);
    // SDL's y of 30 from the top becomes 100 - 30 = 70 from the bottom.
    EXPECT_EQ(Input::GetTouch(0)->position, Vector2(10, Height - 30));
    EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Began);

    Push(MouseButton(SDL_MOUSEBUTTONUP, 12, 30));
    Poll();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Ended);
    // An ended touch is listed for one frame only; this poll brings no events and must drop it.
    Poll();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopDeviceTest, TouchesTakeTheFingersAfterTheMouse)
{
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    // SDL's own ids are arbitrary. The device hands out small finger numbers instead, and 0
    // belongs to the mouse, so the first real finger becomes 1.
    touch.tfinger.touchId = 7;
    touch.tfinger.fingerId = 42;
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.25f;
    Push(touch);
    Poll();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0)->fingerId, 1);
    // SDL gives finger positions as fractions of the window from the top left: 0.5 of 60 is 30,
    // and 0.25 from the top is 0.75 of 100, or 75, from the bottom.
    EXPECT_EQ(Input::GetTouch(0)->position, Vector2(Width * 0.5f, Height * 0.75f));
}

TEST_F(DesktopDeviceTest, KeysAndTextReachTheInput)
{
    Push(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    Push(KeyEvent(SDL_KEYDOWN, SDLK_a));
    Push(KeyEvent(SDL_KEYDOWN, SDLK_w));
    // Typed text comes as an event of its own. The A and W key presses must not add letters to it,
    // and the two-byte é must arrive whole.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "né");
    Push(text);
    Poll();
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::LeftArrow));
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Escape));
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::A));
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::W));
    EXPECT_FALSE(Input::GetKeyDown(Engine::Key::V));
    EXPECT_EQ(Input::TypedText(), "né");

    Push(KeyEvent(SDL_KEYUP, SDLK_LEFT));
    Poll();
    EXPECT_TRUE(Input::GetKeyUp(Engine::Key::LeftArrow));
    // In the frame of the release the key already counts as up, although GetKeyUp reports it.
    EXPECT_FALSE(Input::GetKey(Engine::Key::LeftArrow));
}

TEST_F(DesktopDeviceTest, LosingFocusOrBeingMinimisedPausesAndClosingQuits)
{
    EXPECT_FALSE(device->Paused());
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Poll();
    EXPECT_TRUE(device->Paused());
    // Focus returns and the window is minimised within one poll, so from here the pause rests on
    // the minimising alone. Restoring the window must then be enough to end it.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Poll();
    EXPECT_TRUE(device->Paused());
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Poll();
    EXPECT_FALSE(device->Paused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Poll();
    EXPECT_TRUE(device->QuitRequested());
}
