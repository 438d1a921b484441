/*
 * Moves the tuning values onto a bicycle, either from an instance at hand or from the asset loaded
 * out of the data folder.
 */
#include "game/rider/RideTuning.h"

#include "engine/assets/Assets.h"
#include "game/rider/BikeController.h"

// Overwrites the bicycle's own values field by field. A new tuning value has no effect on the ride
// until it is copied here as well.
void RideTuning::ApplyTo(BikeController& bike) const
{
    bike.forwardAccelerationScalingCurve = forwardAccelerationScalingCurve;
    bike.forwardAcceleration = forwardAcceleration;
    bike.maxForwardSpeed = maxForwardSpeed;
    bike.minForwardSpeed = minForwardSpeed;
    bike.lateralAccelerationScalingCurve = lateralAccelerationScalingCurve;
    bike.lateralAcceleration = lateralAcceleration;
    bike.maxLateralSpeed = maxLateralSpeed;
    bike.lateralCounterDampingCurve = lateralCounterDampingCurve;
    bike.lateralCounterDamping = lateralCounterDamping;
    bike.forwardDrag = forwardDrag;
    bike.lateralDrag = lateralDrag;
    bike.wheelingAngle = wheelingAngle;
    bike.inputScalingCurve = inputScalingCurve;
    bike.angularAccelerationToGroundCurve = angularAccelerationToGroundCurve;
    bike.angularAccelerationToGroundValue = angularAccelerationToGroundValue;
    bike.angularAccelerationCounterCurve = angularAccelerationCounterCurve;
    bike.angularAccelerationCounterValue = angularAccelerationCounterValue;
    bike.gravityScalingCurve = gravityScalingCurve;
    bike.gravity = gravity;
    bike.maxLateralAngle = maxLateralAngle;
    bike.handleBarRotationSpeed = handleBarRotationSpeed;
    bike.maxHandleBarAngle = maxHandleBarAngle;
    bike.outroBikeSpeed = outroBikeSpeed;
    bike.resetBikeRotationSpeed = resetBikeRotationSpeed;
}

bool RideTuning::ApplyBaked(BikeController& bike)
{
    // The asset path has no extension, so the existence test adds it, looking for
    // "tuning/Ride.json", while `Load` takes the bare path.
    if (!Engine::Assets::Exists(std::string(assetPath) + ".json"))
        return false;
    const auto tuning = Engine::Assets::Load<RideTuning>(assetPath);
    // Nothing has been written to the bicycle yet, so a failed load leaves its values whole, and
    // false tells the caller so.
    if (!tuning)
        return false;
    tuning->ApplyTo(bike);
    return true;
}
