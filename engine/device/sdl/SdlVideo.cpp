/*
 * Opens OpenGL ES 3 contexts through SDL, on a caller's window or on a hidden one of its own, and
 * counts the starts and stops of SDL's video beneath them. The offscreen route runs in a fixed
 * order: start the video, set the GL attributes, create the window, create the context. A step
 * that fails undoes the earlier ones, leaves its message in `failure` and returns null. The
 * context handed out then owns the window and one start of the video, and passes its calls on to
 * the window context inside it.
 */
#include "engine/device/sdl/SdlVideo.h"

#include <GLES3/gl31.h>
#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>
#include <string_view>

namespace Engine
{

namespace
{
constexpr const char* OffscreenDriver = "offscreen";
constexpr std::string_view DummyDriver = "dummy";
/// The drivers to try where no Wayland display is named.
constexpr const char* NoWaylandDrivers = "x11,kmsdrm";

/// The software renderer allocates and frees large blocks every frame; keeping them mapped took
/// a software-drawn frame from 20 ms to 9 ms.
constexpr int TrimThreshold = 256 * 1024 * 1024;
// Blocks smaller than this come from the heap, where freed memory can be reused, instead of each
// getting a mapping of its own.
constexpr int MapThreshold = 32 * 1024 * 1024;

// SDL reads these when it creates a window or context, so they must be set beforehand; later
// changes do not reach an existing window.
void AskForOpenGLES3()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

/// A hidden window on the offscreen driver, and its context.
class OffscreenContext : public GraphicsContext
{
public:
    // Takes over the window and one successful StartVideo; the destructor gives both back.
    OffscreenContext(SDL_Window* window, std::unique_ptr<Sdl::WindowContext> context)
        : window(window)
        , context(std::move(context))
    {
        // `this->` matters: the parameter of the same name has been moved from and is null by now.
        rendererName = this->context->RendererName();
    }

    ~OffscreenContext() override
    {
        // The context has to go while its window exists, and the window while the video runs. Left
        // to the member's own destructor, the context would go last, after this body.
        context.reset();
        SDL_DestroyWindow(window);
        Sdl::StopVideo();
    }

    int Width() const override { return context->Width(); }
    int Height() const override { return context->Height(); }
    void MakeCurrent() override { context->MakeCurrent(); }
    // Nothing is presented from a hidden window; what was drawn stays in the back buffer.
    void SwapBuffers() override {}

private:
    SDL_Window* window;
    std::unique_ptr<Sdl::WindowContext> context;
};
} // namespace

// Searches within the name, since it also carries the version text. An unknown renderer counts as
// hardware.
bool GraphicsContext::IsSoftware() const
{
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (rendererName.find(name) != std::string::npos)
            return true;
    return false;
}

std::unique_ptr<GraphicsContext> GraphicsContext::OpenOffscreen(int width, int height, std::string& failure)
{
    if (!Sdl::StartVideo(true, failure))
        return nullptr;
    AskForOpenGLES3();
    SDL_Window* window =
        SDL_CreateWindow("Kerbside (offscreen)", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
    {
        // SDL's error is read before StopVideo, whose own calls could replace it.
        failure = fmt::format("No offscreen surface of {} x {}: {}", width, height, SDL_GetError());
        Sdl::StopVideo();
        return nullptr;
    }
    auto context = Sdl::WindowContext::Create(window, failure);
    if (!context)
    {
        SDL_DestroyWindow(window);
        Sdl::StopVideo();
        return nullptr;
    }
    return std::make_unique<OffscreenContext>(window, std::move(context));
}

// Only the exact word counts: a list such as "offscreen,x11" gives false, as does an unset
// variable.
bool Sdl::OffscreenRequested()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == OffscreenDriver;
}

// The hints come before SDL_InitSubSystem because the driver is chosen there. If the video already
// runs, that call only raises the count and the running driver stays, so the checks afterwards
// look at the driver in use. A refusal gives its count back: call StopVideo only after true.
bool Sdl::StartVideo(bool offscreen, std::string& failure)
{
    // Each source of events is handled once: the mouse as finger 0, touches as touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL_VIDEODRIVER in the environment outranks these hints: with it set to x11, an offscreen
    // request can still start x11, and is then refused below. The last branch clears a hint left
    // by an earlier call.
    if (offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, OffscreenDriver);
    else if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, NoWaylandDrivers); // Probing for Wayland prints its own error.
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        failure = fmt::format("No display: SDL cannot start its video ({}); set DISPLAY or WAYLAND_DISPLAY, or "
                              "SDL_VIDEODRIVER=offscreen to draw without a window",
                              SDL_GetError());
        return false;
    }
    // A string_view must not be built from null, which SDL returns when no driver is running.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == OffscreenDriver || driver == DummyDriver;
    if (invisible && !offscreen)
    {
        failure = fmt::format("No display: SDL found only its invisible \"{}\" video driver (set DISPLAY or "
                              "WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without a window)",
                              driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (offscreen && driver != OffscreenDriver)
    {
        failure = fmt::format("No offscreen drawing: SDL started its \"{}\" video driver instead", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// Gives back one StartVideo; the video itself ends with the last one.
void Sdl::StopVideo()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Leaves the new context current on success. On failure the window is still the caller's to
// destroy.
std::unique_ptr<Sdl::WindowContext> Sdl::WindowContext::Create(SDL_Window* window, std::string& failure)
{
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
    {
        failure = fmt::format("No usable OpenGL ES 3: {}", SDL_GetError());
        return nullptr;
    }
    // The glGet calls below need a current context.
    SDL_GL_MakeCurrent(window, context);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Stays 0 if the context does not know the query, as before ES 3, and so fails the test below.
    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (!version || major < 3)
    {
        failure = fmt::format("No usable OpenGL ES 3: the context is {}", version ? version : "of no version");
        SDL_GL_DeleteContext(context);
        return nullptr;
    }

    // The constructor is private, out of reach of make_unique.
    std::unique_ptr<WindowContext> made(new WindowContext(window, context));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    made->rendererName = fmt::format("{} ({})", renderer ? renderer : "unknown renderer", version);
    if (made->IsSoftware())
    {
        // These settings hold for the whole process and outlast this context.
        mallopt(M_TRIM_THRESHOLD, TrimThreshold);
        mallopt(M_MMAP_THRESHOLD, MapThreshold);
    }
    return made;
}

Sdl::WindowContext::WindowContext(SDL_Window* window, SDL_GLContext context) : window(window), context(context) {}

Sdl::WindowContext::~WindowContext()
{
    SDL_GL_DeleteContext(context);
}

// Asks for the drawable's pixels, which can outnumber the window's units on a high-density
// display.
int Sdl::WindowContext::Width() const
{
    int width = 0;
    SDL_GL_GetDrawableSize(window, &width, nullptr);
    return width;
}

int Sdl::WindowContext::Height() const
{
    int height = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    return height;
}

void Sdl::WindowContext::MakeCurrent()
{
    SDL_GL_MakeCurrent(window, context);
}

void Sdl::WindowContext::SwapBuffers()
{
    SDL_GL_SwapWindow(window);
}

// Acts on the current context, so call MakeCurrent first.
void Sdl::WindowContext::SetSwapInterval(int interval)
{
    if (interval == swapInterval)
        return;
    // Remembers the request, not the outcome: where -1 fell back to 1, asking for -1 again returns
    // early instead of failing anew each time.
    swapInterval = interval;
    // Adaptive synchronisation is not everywhere; plain synchronisation is the fallback.
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval < 0)
        SDL_GL_SetSwapInterval(1);
}

} // namespace Engine
