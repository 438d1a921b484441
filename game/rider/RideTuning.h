#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Curve.h"

class BikeController;

/// The ride's tuning: how the bicycle answers the stick, leans, speeds up and drifts. A designer changes it in
/// its JSON file, which the bake writes into the data folder; every bicycle takes it when it starts. Curves take
/// the normalised lean |angle| / 90, except `inputScalingCurve`, which takes |steering value|.
class RideTuning : public Engine::DataAsset
{
public:
    static constexpr const char* assetPath = "tuning/Ride"; ///< In the data folder, without ".json".

    static void Describe(auto& fields)
    {
        fields("forwardAccelerationScalingCurve", &RideTuning::forwardAccelerationScalingCurve);
        fields("forwardAcceleration", &RideTuning::forwardAcceleration);
        fields("maxForwardSpeed", &RideTuning::maxForwardSpeed);
        fields("minForwardSpeed", &RideTuning::minForwardSpeed);
        fields("lateralAccelerationScalingCurve", &RideTuning::lateralAccelerationScalingCurve);
        fields("lateralAcceleration", &RideTuning::lateralAcceleration);
        fields("maxLateralSpeed", &RideTuning::maxLateralSpeed);
        fields("lateralCounterDampingCurve", &RideTuning::lateralCounterDampingCurve);
        fields("lateralCounterDamping", &RideTuning::lateralCounterDamping);
        fields("forwardDrag", &RideTuning::forwardDrag);
        fields("lateralDrag", &RideTuning::lateralDrag);
        fields("wheelingAngle", &RideTuning::wheelingAngle);
        fields("inputScalingCurve", &RideTuning::inputScalingCurve);
        fields("angularAccelerationToGroundCurve", &RideTuning::angularAccelerationToGroundCurve);
        fields("angularAccelerationToGroundValue", &RideTuning::angularAccelerationToGroundValue);
        fields("angularAccelerationCounterCurve", &RideTuning::angularAccelerationCounterCurve);
        fields("angularAccelerationCounterValue", &RideTuning::angularAccelerationCounterValue);
        fields("gravityScalingCurve", &RideTuning::gravityScalingCurve);
        fields("gravity", &RideTuning::gravity);
        fields("maxLateralAngle", &RideTuning::maxLateralAngle);
        fields("handleBarRotationSpeed", &RideTuning::handleBarRotationSpeed);
        fields("maxHandleBarAngle", &RideTuning::maxHandleBarAngle);
        fields("outroBikeSpeed", &RideTuning::outroBikeSpeed);
        fields("resetBikeRotationSpeed", &RideTuning::resetBikeRotationSpeed);
    }

    Engine::AnimationCurve forwardAccelerationScalingCurve;
    float forwardAcceleration = 3; ///< m/s².
    float maxForwardSpeed = 12;    ///< m/s.
    float minForwardSpeed = 0;     ///< m/s.
    Engine::AnimationCurve lateralAccelerationScalingCurve;
    float lateralAcceleration = 40; ///< m/s².
    float maxLateralSpeed = 12;     ///< m/s.
    Engine::AnimationCurve lateralCounterDampingCurve;
    float lateralCounterDamping = 0; ///< m/s².
    float forwardDrag = 0;           ///< Fraction per second.
    float lateralDrag = 4;           ///< Fraction per second.
    float wheelingAngle = 0;         ///< Degrees.
    Engine::AnimationCurve inputScalingCurve;
    Engine::AnimationCurve angularAccelerationToGroundCurve;
    float angularAccelerationToGroundValue = 260; ///< Degrees per second squared.
    Engine::AnimationCurve angularAccelerationCounterCurve;
    float angularAccelerationCounterValue = 500; ///< Degrees per second squared.
    Engine::AnimationCurve gravityScalingCurve;
    float gravity = 300;               ///< Degrees per second squared.
    float maxLateralAngle = 60;        ///< Degrees.
    float handleBarRotationSpeed = 10; ///< Per second.
    float maxHandleBarAngle = 20;      ///< Degrees.
    float outroBikeSpeed = 6;          ///< m/s.
    float resetBikeRotationSpeed = 90; ///< Degrees per second.

    /// Gives the bicycle these values.
    void ApplyTo(BikeController& bike) const;
    /// Gives the bicycle the data folder's tuning, when it has one; otherwise the bicycle keeps its own values.
    static bool ApplyBaked(BikeController& bike);
};
