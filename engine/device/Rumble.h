#pragma once

#include <memory>

namespace Engine
{

/// The rumble motors of a game controller, which give the desktop its haptic feedback: a low-frequency motor
/// that shakes and a high-frequency one that buzzes.
class Rumble
{
public:
    virtual ~Rumble() = default;

    /// Runs both motors at strengths from 0 to 1 for a time in seconds, in place of what they were doing.
    /// Strengths of 0 stop them.
    virtual void Play(float lowStrength, float highStrength, float seconds) = 0;
};

/// The rumble of the first connected game controller that has one, or none. It holds the controller open
/// for as long as it lives.
std::unique_ptr<Rumble> OpenControllerRumble();

} // namespace Engine
