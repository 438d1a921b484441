/*
 * Gives haptic feedback through SDL's game controller subsystem. `OpenControllerRumble` starts the
 * subsystem and picks the first controller that can rumble; the resulting object then owns both
 * the open controller and that start, and releases them when destroyed.
 */
#include "engine/core/Console.h"
#include "engine/device/Rumble.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

namespace
{
constexpr double MaximumMotorSpeed = std::numeric_limits<Uint16>::max();

Uint16 MotorSpeed(float strength)
{
    // Strengths outside 0 to 1 are clamped first, as they would not fit in 16 bits. A strength of
    // 0.5 gives 32767.5, which rounds to 32768.
    return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * MaximumMotorSpeed));
}

Uint32 Milliseconds(float seconds)
{
    // A negative time becomes 0 rather than a huge unsigned number; 0.25 s gives 250.
    return static_cast<Uint32>(std::lround(std::max(seconds, 0.0f) * 1000));
}

/// A game controller opened through SDL, and the controller subsystem with it.
class ControllerRumble final : public Rumble
{
public:
    explicit ControllerRumble(SDL_GameController* controller) : controller(controller) {}

    ~ControllerRumble() override
    {
        // The controller is closed while its subsystem is still running.
        SDL_GameControllerClose(controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // A copy would close the same controller twice.
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    void Play(float lowStrength, float highStrength, float seconds) override
    {
        // A controller that was unplugged refuses; say so once, and keep the game going without rumble.
        if (SDL_GameControllerRumble(controller, MotorSpeed(lowStrength), MotorSpeed(highStrength),
                                     Milliseconds(seconds)) != 0 &&
            !warned)
        {
            warned = true;
            Console::Warning(fmt::format("The controller refused to rumble: {}", SDL_GetError()));
        }
    }

private:
    SDL_GameController* controller;
    bool warned = false;
};

SDL_GameController* OpenFirstRumblingController()
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
    {
        // Joysticks without a game controller mapping are passed over.
        if (!SDL_IsGameController(index))
            continue;
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (!controller)
            continue;
        if (SDL_GameControllerHasRumble(controller))
            return controller;
        // Opened only to ask about rumble, so it is closed again before the search goes on.
        SDL_GameControllerClose(controller);
    }
    return nullptr;
}
} // namespace

std::unique_ptr<Rumble> OpenControllerRumble()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return nullptr;

    SDL_GameController* controller = OpenFirstRumblingController();
    if (!controller)
    {
        // No object exists yet to undo the start, so it is balanced here. On success that duty
        // passes to `ControllerRumble`.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    return std::make_unique<ControllerRumble>(controller);
}

} // namespace Engine
