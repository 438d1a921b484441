#pragma once

#include "engine/core/Maths.h"
#include "tools/playtest/Screens.h"
#include "tools/playtest/Sight.h"

#include <deque>
#include <string_view>

namespace Engine
{
class HeadlessDevice;
}
namespace Maldrek::Mobile
{
class OneAxisAnalog;
}

namespace Playtest
{

enum class PilotStyle
{
    Careful,  ///< Keeps to a lane, and changes lanes early, well clear of what it sees ahead.
    Daring,   ///< Looks less far, and takes gaps between obstacles with little room to spare.
    HandsOff, ///< Presses through the screens but never touches the stick.
    Reckless, ///< Holds the stick hard over until the bicycle falls: a loss to watch and hear.
};

/// "careful", "daring", "hands-off" or "reckless"; false for any other name.
bool ParsePilotStyle(std::string_view name, PilotStyle& style);

/// A player with one finger. It sees only the screen, learns of what it shows `reaction` seconds late, presses
/// the button that leads on from each screen once it has read it, and rides by holding the touch stick and
/// sliding the finger at a human speed. It never moves the rider or reads the ride's numbers.
class Pilot
{
public:
    Pilot(PilotStyle style, float reaction);

    /// Looks at the screen and moves the finger for the coming frame. `frameSeconds` is the frame's real time.
    void Act(Engine::HeadlessDevice& device, double now, float frameSeconds);

    /// The last screen with a button that the pilot pressed; `None` before the first press.
    Screen LastPressed() const { return lastPressed; }
    /// The frame in which the pilot pressed a button for the last time, in seconds of the run; -1 before.
    double LastPressTime() const { return lastPressTime; }

private:
    /// The stick value that the pilot wants, from what it saw `reaction` seconds ago.
    float StickFor(double now);
    /// The x that the pilot rides toward: the centre of a free lane, or (daring) of a gap.
    float ChooseTarget(const Glimpse& seen, float forwardSpeed);
    const Glimpse* SeenAt(double time, std::size_t& index) const;

    void PressButton(Engine::HeadlessDevice& device, const ButtonInSight& button, double now);
    void Ride(Engine::HeadlessDevice& device, double now, float frameSeconds);
    void LiftFinger(Engine::HeadlessDevice& device);
    /// Follows the steering lesson's hand while it shows: holds a finger where it points. False when no hand shows.
    bool FollowHand(Engine::HeadlessDevice& device, double now);
    /// The level's touch stick, found once a ride; none where the level has none.
    const Maldrek::Mobile::OneAxisAnalog* Stick();
    /// The stick is on, or the lesson's hand shows: a ride that the pilot did not start is under way.
    bool RideUnderWay();

    PilotStyle style;
    float reaction;
    Eyes eyes;
    ScreenReader screens;
    std::deque<Glimpse> memory; ///< Oldest first, back to a little more than the reaction time.
    Engine::Ref<Maldrek::Mobile::OneAxisAnalog> stick;

    Screen screenInSight = Screen::None;
    double screenSince = 0;
    Screen lastPressed = Screen::None;
    double lastPressTime = -1;
    bool tapping = false;
    Engine::Vector2 tapAt{0, 0};

    bool riding = false; ///< The start was pressed and the start screen has gone.
    double ridingSince = 0;
    bool fingerOnStick = false;
    Engine::Vector2 finger{0, 0};
    float stickTravel = 0;  ///< Pixels of finger travel from the stick's centre to its end.
    float stickCentreX = 0; ///< Where the finger went down on the stick, in pixels.
    bool hasTarget = false;
    float targetX = 0;
    bool handSeen = false; ///< The lesson's hand shows, at `handAt` since `handSince`.
    Engine::Vector2 handAt{0, 0};
    double handSince = 0;
};

} // namespace Playtest
