#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/scoring/Tricks.h"

#include <cstdint>
#include <memory>

class ScoreKeeper;

/// Scores riding between two vehicles: one ray to each side from the rider; while both meet a vehicle for long
/// enough the continuous trick flows, and a short gap is forgiven. The adaptive music follows its two events.
class ScoreInterLanes : public Engine::Behaviour
{
public:
    enum class interLaneState : std::int32_t // NOLINT(readability-identifier-naming)
    {
        interlane = 0,
        interlaneTolerance = 1,
        outsideLane = 2,
    };

    using ScoreInterLanesEvents = Engine::Callback<>;

    static void Describe(auto& fields)
    {
        fields("raycastDetectionDuration", &ScoreInterLanes::raycastDetectionDuration);
        fields("raycastDetectionTolerance", &ScoreInterLanes::raycastDetectionTolerance);
        fields("raycastDistance", &ScoreInterLanes::raycastDistance);
        fields("scorePerSecond", &ScoreInterLanes::scorePerSecond);
        fields("raycastOriginOffsetZ", &ScoreInterLanes::raycastOriginOffsetZ);
        fields("raycastOriginOffsetY", &ScoreInterLanes::raycastOriginOffsetY);
    }

    /// The vehicles' physics layer ("Obstacle"), the only one the rays look at.
    static constexpr int VehicleLayer = 10;
    static constexpr const char* VehicleTag = "Vehicule";
    /// Draws the ray origin and both rays over the view, for development.
    static inline bool showDetection = false;

    ScoreInterLanesEvents OnInterlaneStart;
    ScoreInterLanesEvents OnInterLaneStop;

    float raycastDetectionDuration = 0.3f;  ///< Seconds between vehicles before it counts.
    float raycastDetectionTolerance = 0.5f; ///< Seconds out of the gap before it stops counting.
    float raycastDistance = 2.5f;           ///< Metres of each side ray.
    float scorePerSecond = 40;
    float raycastOriginOffsetZ = 0;    ///< Metres from the rider along world z.
    float raycastOriginOffsetY = 0.6f; ///< Metres from the rider along world y.

    std::shared_ptr<TrickInterlane> interlaneTrick;
    interLaneState currentState = interLaneState::outsideLane;
    Engine::Ref<ScoreKeeper> scoreKeeper;

    float timeSpentInInterLane = 0; ///< Seconds.
    float timeSpentInTolerance = 0; ///< Seconds.
    bool betweenTwoCars = false;

    /// The part of the grace time out of the gap used up, 0 to 1.
    float GetInterlaneToleranceSpent() const;
    /// Both side rays meet a vehicle.
    bool InterlaneDetection() const;
    void UpdateState(interLaneState state);
    /// Moves to `newState`, raising `OnInterLaneStop` when it leaves the gap and `OnInterlaneStart` when it enters.
    void ChangeState(interLaneState newState);

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnOverlay() override;

private:
    Engine::Vector3 RayOrigin() const;
    void InterLaneState();
    void InterlaneTolerance();
    void OutsideLane();
};
