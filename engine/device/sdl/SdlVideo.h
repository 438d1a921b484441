#pragma once

// The SDL side of the desktop device and of offscreen contexts; private to engine/device.

#include "engine/device/GraphicsContext.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Engine::Sdl
{

/// Starts SDL's video (counted, so that a device and an offscreen context can share it). With `offscreen`
/// SDL's invisible offscreen driver is asked for; without it, that driver and the dummy one are refused,
/// since SDL falls back to them silently when there is no display. False, with `failure` set, on refusal.
bool StartVideo(bool offscreen, std::string& failure);
void StopVideo();

/// True when the environment asks for the offscreen driver (SDL_VIDEODRIVER=offscreen).
bool OffscreenRequested();

/// A window's OpenGL ES 3 context. The window stays owned by the caller and must outlive it.
class WindowContext : public GraphicsContext
{
public:
    static std::unique_ptr<WindowContext> Create(SDL_Window* window, std::string& failure);
    ~WindowContext() override;

    int Width() const override;
    int Height() const override;
    void MakeCurrent() override;
    void SwapBuffers() override;
    void SetSwapInterval(int interval);

private:
    WindowContext(SDL_Window* window, SDL_GLContext context);

    SDL_Window* window;
    SDL_GLContext context;
    int swapInterval = -2; ///< What was last asked for; -2 before the first request.
};

} // namespace Engine::Sdl
