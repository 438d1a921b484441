#pragma once

#include "engine/core/Callback.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>

/// Raises and lowers the rider between the road and the raised sidewalks. The bicycle's motion is flat; once the
/// ride has begun this looks down for the other surface each frame and moves the carrier smoothly to its height.
class SidewalkClimber : public Engine::Behaviour
{
public:
    enum class onSurface : std::int32_t // NOLINT(readability-identifier-naming)
    {
        road = 0,
        sidewalk = 1,
    };

    using SidewalkClimberEvents = Engine::Callback<>;

    static void Describe(auto& fields)
    {
        fields("sidewalkHeight", &SidewalkClimber::sidewalkHeight);
        fields("sidewalkClimbingSpeed", &SidewalkClimber::sidewalkClimbingSpeed);
        fields("sidewalkLayer", &SidewalkClimber::sidewalkLayer);
        fields("roadLayer", &SidewalkClimber::roadLayer);
    }

    SidewalkClimberEvents OnSidewalkEnter; ///< A climb starts.
    SidewalkClimberEvents OnSidewalkExit;  ///< A descent starts.

    float sidewalkHeight = 0.2f;     ///< Metres of the sidewalk above the road.
    float sidewalkClimbingSpeed = 2; ///< Metres per second of a climb or a descent.
    Engine::LayerMask sidewalkLayer; ///< Looked for while on the road.
    Engine::LayerMask roadLayer;     ///< Looked for while on a sidewalk.
    float yOnRoad = 0;               ///< The carrier's height on the road, fixed when the intro ends.
    float yOnSidewalk = 0;           ///< Its height on a sidewalk.
    onSurface currentSurface = onSurface::road;
    bool onTheRoad = false;    ///< The intro has finished.
    bool levelStarted = false; ///< Set by `StartLevel`.

    float SidewalkHeight() const { return sidewalkHeight; }

    void Event_IntroFinished(const Engine::RaycastHit& hitInfo);

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Event_StartLevel();
    void MoveTo(onSurface surface);
    Engine::Routine Climb();
    Engine::Routine Descend();

    Engine::RoutineHandle movement;
};
