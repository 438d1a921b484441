#include "game/rider/InverseKinematics.h"

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/debug/DebugDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

using Engine::Vector3;

namespace
{
void DrawLine(Vector3 from, Vector3 to, Engine::Color color)
{
    const std::array<Vector3, 2> line{from, to};
    Maldrek::SceneDebug::DrawPath(line, color);
}
} // namespace

void InverseKinematics::OnLateFrame()
{
    Solve();
}

void InverseKinematics::Solve()
{
    if (!upperArm || !forearm || !hand || !elbow || !target)
        return;

    Engine::SceneObject& upper = *upperArm;
    Engine::SceneObject& lower = *forearm;
    const Vector3 targetPosition = target->Position();

    // A target at the shoulder gives no direction to aim at; the upper bone then keeps its aim.
    upper.LookAt(targetPosition, elbow->Position() - upper.Position());
    upper.Rotate(uppperArm_OffsetRotation);

    const Vector3 shoulder = upper.Position();
    const Vector3 bendAxis = Engine::Cross(elbow->Position() - shoulder, lower.Position() - shoulder);

    upperArm_Length = Engine::Distance(shoulder, lower.Position());
    forearm_Length = Engine::Distance(lower.Position(), hand->Position());
    arm_Length = upperArm_Length + forearm_Length;
    if (upperArm_Length <= Engine::Epsilon || forearm_Length <= Engine::Epsilon)
        return;

    // The triangle of the two bones and the reach must close: no farther than the straightened limb, and no
    // nearer than the folded one (or a sliver of the limb, when both bones are alike).
    const float nearest = std::max(std::abs(upperArm_Length - forearm_Length), minExtension * arm_Length);
    targetDistance = std::clamp(Engine::Distance(shoulder, targetPosition), nearest, maxExtension * arm_Length);

    adyacent = (targetDistance * targetDistance + upperArm_Length * upperArm_Length - forearm_Length * forearm_Length) /
               (2 * targetDistance);
    angle = std::acos(std::clamp(adyacent / upperArm_Length, -1.0f, 1.0f)) * Engine::Rad2Deg;

    upper.RotateAround(shoulder, bendAxis, -angle);

    lower.LookAt(targetPosition, bendAxis);
    lower.Rotate(forearm_OffsetRotation);

    if (handMatchesTargetRotation)
    {
        hand->SetRotation(target->Rotation());
        hand->Rotate(hand_OffsetRotation);
    }

    if (debug)
    {
        DrawLine(lower.Position(), elbow->Position(), Engine::Color::Blue);
        DrawLine(shoulder, targetPosition, Engine::Color::Red);
    }
}
