#include "tools/playtest/Pilot.h"

#include "engine/device/HeadlessDevice.h"
#include "engine/scene/Scenes.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "game/tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Playtest
{

namespace
{
constexpr int StickFinger = 0;
/// Seconds a hand takes from reading a screen to pressing its button, on top of the reaction.
constexpr double ReachSeconds = 0.35;
/// A second press comes no sooner than this after the one before, in seconds.
constexpr double PressInterval = 1;
/// How fast a finger slides on the glass, in screen widths per second.
constexpr float FingerSpeed = 2;
/// Where the finger rests on the stick, as a fraction of the screen: low in the middle, under the rider.
constexpr Engine::Vector2 StickHome{0.5f, 0.2f};
/// A finger this many pixels from where the lesson's hand points is somewhere else.
constexpr float HandReach = 24;
/// Half the stick's travel as a fraction of the screen's width, as a player learns it, when no stick is found.
constexpr float UsualStickSize = 0.3f;

constexpr float RiderHalfWidth = 0.4f; ///< Metres from the rider's middle to the end of the handlebar.
constexpr float KerbSide = 1;          ///< What stands this far beyond a kerb narrows the road's own gaps.
constexpr float ShutSeconds = 2;       ///< A lane is shut when what stands in it is nearer than this much riding.

// The steering law, from a simulation of the bicycle's motion: aim for the target's side, then damp the
// lateral motion, the lean and its turning.
constexpr float AimPerMetre = 0.09f;
constexpr float MaxAim = 0.8f;
constexpr float LateralSpeedDamping = 0.07f;
constexpr float LeanGain = 0.02f;
constexpr float LeanTurnDamping = 0.007f;

/// How each style looks ahead and how much room it leaves.
struct Caution
{
    float secondsAhead; ///< Looks this many seconds of riding ahead.
    float leastReach;   ///< Metres, however slowly it rides.
    float margin;       ///< Metres kept between the handlebar and an obstacle.
    float switchGain;   ///< Metres of more room that a new line must give before the pilot takes it.
};

Caution CautionOf(PilotStyle style)
{
    if (style == PilotStyle::Daring)
        return {1.8f, 12, 0.3f, 2};
    return {3, 20, 0.9f, 4};
}

bool InOncomingLane(const Glimpse& seen, float x)
{
    if (seen.oncoming.empty() || x < seen.roadLeft || x >= seen.roadRight)
        return false;
    const float width = (seen.roadRight - seen.roadLeft) / static_cast<float>(seen.laneCount);
    const auto lane = static_cast<std::size_t>((x - seen.roadLeft) / width);
    return lane < seen.oncoming.size() && seen.oncoming[lane];
}

/// Metres from the rider to the first obstacle in the corridor round `x`; `reach` when it is free. What stands in
/// a lane of the oncoming traffic may come at the rider as fast as the rider goes, so it counts as half as far.
float Clearance(const Glimpse& seen, float x, float halfWidth, float reach)
{
    const float closing = InOncomingLane(seen, x) ? 2.0f : 1.0f;
    float clearance = reach;
    for (const SeenObstacle& obstacle : seen.obstacles)
        if (obstacle.right > x - halfWidth && obstacle.left < x + halfWidth)
            clearance = std::min(clearance, std::max(obstacle.nearZ - seen.riderZ, 0.0f) / closing);
    return clearance;
}

/// Metres between the corridor round `x` and the nearest obstacle beside it within `reach`: how close a rider on
/// that line passes what it goes by; `reach` when it passes nothing.
float PassingDistance(const Glimpse& seen, float x, float halfWidth, float reach)
{
    float closest = reach;
    for (const SeenObstacle& obstacle : seen.obstacles)
    {
        if (obstacle.nearZ - seen.riderZ < reach && obstacle.farZ > seen.riderZ)
        {
            const float aside = std::max(obstacle.left - (x + halfWidth), (x - halfWidth) - obstacle.right);
            if (aside >= 0)
                closest = std::min(closest, aside);
        }
    }
    return closest;
}

/// The lines between neighbouring lanes, where the traffic of both passes close by.
std::vector<float> LaneLines(const Glimpse& seen)
{
    std::vector<float> lines;
    const float width = (seen.roadRight - seen.roadLeft) / static_cast<float>(seen.laneCount);
    for (int line = 1; line < seen.laneCount; ++line)
        lines.push_back(seen.roadLeft + width * static_cast<float>(line));
    return lines;
}

std::vector<float> LaneCentres(const Glimpse& seen)
{
    std::vector<float> centres;
    centres.reserve(static_cast<std::size_t>(seen.laneCount));
    const float width = (seen.roadRight - seen.roadLeft) / static_cast<float>(seen.laneCount);
    for (int lane = 0; lane < seen.laneCount; ++lane)
        centres.push_back(seen.roadLeft + width * (static_cast<float>(lane) + 0.5f));
    return centres;
}

/// The middles of the free bands along the sidewalks, between the poles at the kerb, the people and the building
/// fronts, that a rider fits along.
std::vector<float> SidewalkLines(const Glimpse& seen, float halfWidth)
{
    std::vector<float> lines;
    for (const auto& [from, to] : {std::pair{seen.walkLeft, seen.roadLeft}, std::pair{seen.roadRight, seen.walkRight}})
    {
        std::vector<std::pair<float, float>> blocked;
        for (const SeenObstacle& obstacle : seen.obstacles)
            if (obstacle.right > from && obstacle.left < to)
                blocked.emplace_back(obstacle.left, obstacle.right);
        std::sort(blocked.begin(), blocked.end());
        float free = from;
        for (const auto& [left, right] : blocked)
        {
            if (left - free >= 2 * halfWidth)
                lines.push_back((free + left) / 2);
            free = std::max(free, right);
        }
        if (to - free >= 2 * halfWidth)
            lines.push_back((free + to) / 2);
    }
    return lines;
}

bool OnTheRoad(const Glimpse& seen, float x)
{
    return x >= seen.roadLeft && x <= seen.roadRight;
}

/// The middles of the gaps between obstacles across the road that a rider fits through.
std::vector<float> GapCentres(const Glimpse& seen, float halfWidth)
{
    std::vector<std::pair<float, float>> blocked;
    for (const SeenObstacle& obstacle : seen.obstacles)
        if (obstacle.right > seen.roadLeft - KerbSide && obstacle.left < seen.roadRight + KerbSide)
            blocked.emplace_back(obstacle.left, obstacle.right);
    std::sort(blocked.begin(), blocked.end());

    std::vector<float> gaps;
    float from = seen.roadLeft;
    for (const auto& [left, right] : blocked)
    {
        if (left - from >= 2 * halfWidth)
            gaps.push_back((from + left) / 2);
        from = std::max(from, right);
    }
    if (seen.roadRight - from >= 2 * halfWidth)
        gaps.push_back((from + seen.roadRight) / 2);
    return gaps;
}
} // namespace

bool ParsePilotStyle(std::string_view name, PilotStyle& style)
{
    if (name == "careful")
        style = PilotStyle::Careful;
    else if (name == "daring")
        style = PilotStyle::Daring;
    else if (name == "hands-off")
        style = PilotStyle::HandsOff;
    else if (name == "reckless")
        style = PilotStyle::Reckless;
    else
        return false;
    return true;
}

Pilot::Pilot(PilotStyle style, float reaction) : style(style), reaction(std::max(reaction, 0.0f)) {}

void Pilot::Act(Engine::HeadlessDevice& device, double now, float frameSeconds)
{
    // A tap lasts one frame: the finger that went down last frame comes up now.
    if (tapping)
    {
        device.TouchUp(StickFinger, tapAt);
        tapping = false;
        return;
    }

    const ButtonInSight button = screens.ButtonToPress(now);
    if (button.screen != screenInSight)
    {
        screenInSight = button.screen;
        screenSince = now;
    }
    if (button.screen != Screen::None)
    {
        riding = false;
        PressButton(device, button, now);
        return;
    }

    // A pilot that comes to a ride already under way, as a player who picks the phone up again, rides it too.
    const bool arrivedMidRide = !riding && lastPressed == Screen::None && RideUnderWay();
    if (!riding && (lastPressed == Screen::Start || arrivedMidRide))
    {
        riding = true;
        ridingSince = now;
        hasTarget = false;
        memory.clear();
        stick = nullptr;
    }
    if (riding)
        Ride(device, now, frameSeconds);
}

void Pilot::PressButton(Engine::HeadlessDevice& device, const ButtonInSight& button, double now)
{
    if (fingerOnStick)
    {
        LiftFinger(device);
        return;
    }
    if (now - screenSince < reaction + ReachSeconds)
        return;
    if (lastPressTime >= 0 && now - lastPressTime < PressInterval)
        return;

    device.TouchDown(StickFinger, button.at);
    tapping = true;
    tapAt = button.at;
    lastPressed = button.screen;
    lastPressTime = now;
}

void Pilot::LiftFinger(Engine::HeadlessDevice& device)
{
    device.TouchUp(StickFinger, finger);
    fingerOnStick = false;
}

void Pilot::Ride(Engine::HeadlessDevice& device, double now, float frameSeconds)
{
    const Caution caution = CautionOf(style);
    memory.push_back(eyes.Look(now, caution.leastReach * 3));
    while (memory.size() > 2 && memory[1].time <= now - reaction - 0.5)
        memory.pop_front();

    if (style == PilotStyle::HandsOff || now - ridingSince < reaction)
        return;
    if (FollowHand(device, now))
        return;

    const Engine::ScreenInfo screen = device.Screen();
    const float width = static_cast<float>(screen.width);
    const Maldrek::Mobile::OneAxisAnalog* analog = Stick();
    if (!fingerOnStick)
    {
        // The stick centres itself where the finger goes down, so the pilot puts it down where it rests.
        stickTravel = (analog ? analog->analogSize : UsualStickSize) * width;
        finger = {StickHome.x * width, StickHome.y * static_cast<float>(screen.height)};
        stickCentreX = finger.x;
        device.TouchDown(StickFinger, finger);
        fingerOnStick = true;
        return;
    }
    // Steering starts when the camera has settled behind the rider; a finger slid before that is where the stick
    // centres itself when it comes on, and steers nothing.
    if (analog && !analog->Enabled())
        return;

    // The reckless pilot pushes past the stick's end, as a hand that means it does.
    const float stick = style == PilotStyle::Reckless ? 1.5f : StickFor(now);
    const float wanted = stickCentreX + stick * stickTravel;
    const float step = FingerSpeed * width * frameSeconds;
    const float moved = finger.x + std::clamp(wanted - finger.x, -step, step);
    if (moved == finger.x)
        return;
    finger.x = moved;
    device.TouchMove(StickFinger, finger);
}

bool Pilot::FollowHand(Engine::HeadlessDevice& device, double now)
{
    const std::optional<Engine::Vector2> hand = eyes.LessonHand();
    if (!hand)
    {
        handSeen = false;
        return false;
    }
    if (!handSeen || Engine::Distance(*hand, handAt) > HandReach)
    {
        handSeen = true;
        handAt = *hand;
        handSince = now;
    }

    // A finger held elsewhere comes up first; the pilot then reaches for where the hand points, once it has
    // seen it.
    const bool onTheHand = fingerOnStick && Engine::Distance(finger, handAt) <= HandReach;
    if (fingerOnStick && !onTheHand)
        LiftFinger(device);
    else if (!fingerOnStick && now - handSince >= reaction + ReachSeconds)
    {
        finger = handAt;
        stickCentreX = finger.x;
        const Maldrek::Mobile::OneAxisAnalog* analog = Stick();
        stickTravel = (analog ? analog->analogSize : UsualStickSize) * static_cast<float>(device.Screen().width);
        device.TouchDown(StickFinger, finger);
        fingerOnStick = true;
    }
    return true;
}

bool Pilot::RideUnderWay()
{
    if (const Maldrek::Mobile::OneAxisAnalog* analog = Stick(); analog && analog->Enabled())
        return true;
    const auto* lesson = Engine::Scenes::FindObjectOfType<TutorialController>();
    return lesson && lesson->uiHand && lesson->uiHand->ActiveInHierarchy();
}

const Maldrek::Mobile::OneAxisAnalog* Pilot::Stick()
{
    if (!stick)
        stick = Engine::Scenes::FindObjectOfType<Maldrek::Mobile::OneAxisAnalog>(true);
    return stick.Get();
}

const Glimpse* Pilot::SeenAt(double time, std::size_t& index) const
{
    const Glimpse* seen = nullptr;
    for (std::size_t i = 0; i < memory.size() && memory[i].time <= time + 1e-9; ++i)
    {
        seen = &memory[i];
        index = i;
    }
    return seen;
}

float Pilot::StickFor(double now)
{
    std::size_t index = 0;
    const Glimpse* late = SeenAt(now - reaction, index);
    if (!late || !late->riderSeen || index == 0)
        return 0;
    const Glimpse& before = memory[index - 1];
    const auto seconds = static_cast<float>(late->time - before.time);
    if (seconds <= 0)
        return 0;

    const float lateralSpeed = (late->riderX - before.riderX) / seconds;
    const float forwardSpeed = (late->riderZ - before.riderZ) / seconds;
    const float leanTurn = (late->lean - before.lean) / seconds;
    const float target = late->roadSeen ? ChooseTarget(*late, forwardSpeed) : late->riderX;

    const float aim = std::clamp(AimPerMetre * (target - late->riderX), -MaxAim, MaxAim);
    const float stick = aim - LateralSpeedDamping * lateralSpeed + LeanGain * late->lean - LeanTurnDamping * leanTurn;
    return std::clamp(stick, -1.0f, 1.0f);
}

float Pilot::ChooseTarget(const Glimpse& seen, float forwardSpeed)
{
    const Caution caution = CautionOf(style);
    const float reach = std::max(caution.leastReach, caution.secondsAhead * std::abs(forwardSpeed));
    const float halfWidth = RiderHalfWidth + caution.margin;

    std::vector<float> candidates = LaneCentres(seen);
    if (!hasTarget)
    {
        // The lane under the rider; between two, the right-hand one.
        targetX = *std::min_element(candidates.begin(), candidates.end(),
                                    [&](float a, float b)
                                    {
                                        const float da = std::abs(a - seen.riderX);
                                        const float db = std::abs(b - seen.riderX);
                                        return da < db - 1e-3f || (std::abs(da - db) <= 1e-3f && a > b);
                                    });
        hasTarget = true;
    }
    if (style == PilotStyle::Daring)
    {
        for (const float gap : GapCentres(seen, halfWidth))
            candidates.push_back(gap);
        for (const float line : LaneLines(seen))
            candidates.push_back(line);
    }

    const float room = Clearance(seen, targetX, halfWidth, reach);
    if (OnTheRoad(seen, targetX))
    {
        if (room >= reach)
            return targetX;
    }
    else
    {
        // Off the road, the rider comes back down into the nearest lane that is free as soon as there is one.
        std::vector<float> nearest = candidates;
        std::sort(nearest.begin(), nearest.end(),
                  [&](float a, float b) { return std::abs(a - seen.riderX) < std::abs(b - seen.riderX); });
        for (const float lane : nearest)
            if (Clearance(seen, lane, halfWidth, reach) >= reach)
                return targetX = lane;
        if (room >= reach)
            return targetX;
    }
    // When every lane is shut within two seconds of riding, a careful rider too squeezes through a gap on the road
    // or goes round over a sidewalk.
    const float shut = std::min(reach, ShutSeconds * std::abs(forwardSpeed));
    const auto roomOf = [&](float x) { return Clearance(seen, x, halfWidth, reach); };
    if (std::none_of(candidates.begin(), candidates.end(), [&](float x) { return roomOf(x) >= shut; }))
    {
        if (style != PilotStyle::Daring)
            for (const float gap : GapCentres(seen, halfWidth))
                candidates.push_back(gap);
        for (const float sidewalk : SidewalkLines(seen, halfWidth))
            candidates.push_back(sidewalk);
    }

    float best = targetX;
    float bestRoom = room;
    for (const float candidate : candidates)
    {
        const float candidateRoom = Clearance(seen, candidate, halfWidth, reach);
        const bool roomier = candidateRoom > bestRoom;
        // Between lines as roomy, the careful rider takes the nearest, the daring one the one that passes closest
        // by what it goes round.
        const bool better =
            style == PilotStyle::Daring
                ? PassingDistance(seen, candidate, halfWidth, reach) < PassingDistance(seen, best, halfWidth, reach)
                : std::abs(candidate - seen.riderX) < std::abs(best - seen.riderX);
        const bool asRoomyAndBetter = candidateRoom == bestRoom && better;
        if (roomier || asRoomyAndBetter)
        {
            best = candidate;
            bestRoom = candidateRoom;
        }
    }
    if (bestRoom >= room + caution.switchGain)
        targetX = best;
    return targetX;
}

} // namespace Playtest
