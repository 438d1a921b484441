/*
 * Puts an SDL window and its OpenGL ES context behind the engine's device interface. `Open` starts
 * SDL's video, creates the window and then its context, and leaves all three to one `Window`
 * object whose destructor undoes them, also when a later step fails. After that `PollEvents` turns
 * SDL events into `Input` calls and into the quit and pause flags, while `Present` swaps buffers
 * and paces the frames. Mouse and touch positions both reach `Input` in drawable pixels from the
 * bottom left.
 */
#include "engine/device/DesktopDevice.h"

#include "engine/core/Time.h"
#include "engine/device/sdl/SdlVideo.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

namespace Engine
{

namespace
{
/// The game's own shape: a portrait phone of 9:16.
constexpr int DefaultWidth = 540;
constexpr int DefaultHeight = 960;
/// The part of the screen's usable height that a window may take, leaving room for its title bar.
constexpr float UsableHeightShare = 0.92f;
// Stands in when SDL cannot tell the display's density, or gives one that is not positive.
constexpr float DefaultDotsPerInch = 160;

Key KeyOf(SDL_Keycode code)
{
    switch (code)
    {
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    default:
        // SDL's letter codes run on from `SDLK_a`, so `SDLK_c` gives `Key::A` + 2. This relies on
        // the letters of `Key` standing in the same unbroken order.
        if (code >= SDLK_a && code <= SDLK_z)
            return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
        return Key::None;
    }
}

/// 540 x 960, or the largest window of that shape that fits the screen's usable area.
std::pair<int, int> FittingSize()
{
    SDL_Rect usable{0, 0, DefaultWidth, DefaultHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {DefaultWidth, DefaultHeight};
    // The tighter side decides, and 1 keeps the window from growing past its default. A usable
    // area of 1920 x 1040 gives min(1, 3.56, 0.9967), hence a window of 538 x 956 after
    // truncation.
    const float fit = std::min({1.0f, static_cast<float>(usable.w) / DefaultWidth,
                                static_cast<float>(usable.h) * UsableHeightShare / DefaultHeight});
    return {std::max(1, static_cast<int>(DefaultWidth * fit)), std::max(1, static_cast<int>(DefaultHeight * fit))};
}
} // namespace

// Owns SDL's video, the window and the context together. It may be made only once
// `Sdl::StartVideo` has succeeded, because its destructor always stops the video.
struct DesktopDevice::Window
{
    ~Window()
    {
        // The context goes before the window it draws to, and the video stops last. The window is
        // still null when its creation failed.
        context.reset();
        if (window)
            SDL_DestroyWindow(window);
        Sdl::StopVideo();
    }

    /// From window points (top left) to drawable pixels (bottom left).
    Vector2 FromPoints(int x, int y) const
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // Window points and drawable pixels differ on a dense screen. With a window of 540 x 960
        // and a surface of 1080 x 1920, the point (100, 200) becomes (200, 1520). A side reported
        // as 0 falls back to a scale of 1 instead of dividing by zero.
        const float scaleX = width > 0 ? static_cast<float>(context->Width()) / static_cast<float>(width) : 1;
        const float scaleY = height > 0 ? static_cast<float>(context->Height()) / static_cast<float>(height) : 1;
        return {static_cast<float>(x) * scaleX, static_cast<float>(context->Height()) - static_cast<float>(y) * scaleY};
    }

    /// From the window's unit square (top left) to drawable pixels (bottom left).
    Vector2 FromUnit(float x, float y) const
    {
        return {x * static_cast<float>(context->Width()), (1 - y) * static_cast<float>(context->Height())};
    }

    /// The finger id of a touch: the mouse is finger 0, touches take the lowest free id above it.
    int FingerFor(SDL_TouchID touch, SDL_FingerID finger)
    {
        const auto key = std::make_pair(touch, finger);
        if (const auto found = fingers.find(key); found != fingers.end())
            return found->second;
        // Searching from 1 reuses ids that were given back: with fingers 1 and 2 down, lifting 1
        // lets the next new touch be 1 again while the other stays 2.
        int id = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& entry) { return entry.second == id; }))
            ++id;
        fingers[key] = id;
        return id;
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<Sdl::WindowContext> context;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
    // The zero point of `Now`, taken when this object is made.
    Uint64 startCounter = SDL_GetPerformanceCounter();
    double lastPresent = 0;
    bool mouseDown = false;
    bool focused = true;
    bool minimised = false;
};

std::unique_ptr<DesktopDevice> DesktopDevice::Open(const DesktopSettings& settings, std::string& failure)
{
    const bool offscreen = settings.offscreen || Sdl::OffscreenRequested();
    if (!Sdl::StartVideo(offscreen, failure))
        return nullptr;
    // Made right after the video starts, so that every return below cleans up through its
    // destructor.
    auto window = std::make_unique<Window>();

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    auto [width, height] = FittingSize();
    // A requested size counts only when both sides are positive; a width of 800 with a height of 0
    // still gives the fitting size.
    if (settings.width > 0 && settings.height > 0)
        std::tie(width, height) = std::pair(settings.width, settings.height);
    window->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window)
    {
        failure = fmt::format("No window of {} x {}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    window->context = Sdl::WindowContext::Create(window->window, failure);
    if (!window->context)
        return nullptr;
    // Without text input started, SDL need not send the `SDL_TEXTINPUT` events that `PollEvents`
    // passes on as typed text.
    SDL_StartTextInput();
    // The constructor is private, which `std::make_unique` cannot reach.
    return std::unique_ptr<DesktopDevice>(new DesktopDevice(std::move(window)));
}

DesktopDevice::DesktopDevice(std::unique_ptr<Window> window) : window(std::move(window)) {}

// Defined here because `Window` is an incomplete type in the header, and its deleter needs the
// whole type.
DesktopDevice::~DesktopDevice() = default;

double DesktopDevice::Now()
{
    // The counters are subtracted as integers before the conversion, so a large starting value
    // costs the result no precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - window->startCounter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::chrono::system_clock::time_point DesktopDevice::WallClock()
{
    return std::chrono::system_clock::now();
}

// Drains SDL's whole queue, then works out the pause from the state that remains. `quit` is only
// ever set here, never cleared.
void DesktopDevice::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        switch (event.type)
        {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                window->focused = false;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                window->focused = true;
            else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                window->minimised = true;
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                window->minimised = false;
            else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            window->minimised = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            window->minimised = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches, marked `SDL_TOUCH_MOUSEID`. They are
            // skipped, since the finger events below already report the same touch.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !window->mouseDown)
            {
                window->mouseDown = true;
                Input::FingerDown(0, window->FromPoints(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (window->mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
                Input::FingerMoved(0, window->FromPoints(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was passed on, so one that arrives after a
            // pause has cleared `mouseDown` is dropped.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && window->mouseDown)
            {
                window->mouseDown = false;
                Input::FingerUp(0, window->FromPoints(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            Input::FingerDown(window->FingerFor(event.tfinger.touchId, event.tfinger.fingerId),
                              window->FromUnit(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            Input::FingerMoved(window->FingerFor(event.tfinger.touchId, event.tfinger.fingerId),
                               window->FromUnit(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
        {
            // The id is looked up before the entry is erased; erasing first would make `FingerFor`
            // hand out a new one. Erasing then frees the id for a later touch.
            const int finger = window->FingerFor(event.tfinger.touchId, event.tfinger.fingerId);
            Input::FingerUp(finger, window->FromUnit(event.tfinger.x, event.tfinger.y));
            window->fingers.erase({event.tfinger.touchId, event.tfinger.fingerId});
            break;
        }
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, so holding it gives one `KeyDown`. Repeated
            // characters can still arrive as typed text.
            if (!event.key.repeat && KeyOf(event.key.keysym.sym) != Key::None)
                Input::KeyDown(KeyOf(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            if (KeyOf(event.key.keysym.sym) != Key::None)
                Input::KeyUp(KeyOf(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            Input::AddTypedText(event.text.text);
            break;
        default:
            break;
        }
    }
    // Judged after the loop, so focus lost and regained within one poll causes no pause. Focus and
    // minimising are kept apart because either one alone is enough to pause.
    paused = !window->focused || window->minimised;
    if (paused)
    {
        // With the button forgotten, mouse motion and release are ignored until a new press.
        window->mouseDown = false;
        window->fingers.clear();
    }
}

ScreenInfo DesktopDevice::Screen()
{
    ScreenInfo screen;
    screen.width = window->context->Width();
    screen.height = window->context->Height();
    float dotsPerInch = DefaultDotsPerInch;
    // SDL gives a negative index when it cannot tell the display; the first display is then asked
    // instead.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window->window));
    if (SDL_GetDisplayDPI(display, &dotsPerInch, nullptr, nullptr) != 0 || dotsPerInch <= 0)
        dotsPerInch = DefaultDotsPerInch;
    screen.dotsPerInch = dotsPerInch;
    screen.safeArea = {0, 0, screen.width, screen.height};
    // A square surface counts as portrait.
    screen.orientation = screen.width > screen.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    return screen;
}

void DesktopDevice::Present()
{
    const int target = Time::TargetFrameRate();
    // With a target frame rate the device keeps to it itself; otherwise the display's refresh paces frames.
    window->context->SetSwapInterval(target > 0 ? 0 : -1);
    window->context->SwapBuffers();
    if (target > 0)
    {
        // The wait is measured from the end of the last `Present`, so time spent on the frame is
        // taken off. At a target of 30, with the last one at 10.000 s and the swap done at 10.012
        // s, 21.3 ms remain and the delay is 21 ms.
        const double next = window->lastPresent + 1.0 / target;
        const double wait = next - Now();
        if (wait > 0)
            SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    // Read after the wait, so a late frame shifts the ones that follow instead of making them
    // hurry to catch up.
    window->lastPresent = Now();
}

GraphicsContext& DesktopDevice::Graphics()
{
    return *window->context;
}

} // namespace Engine
