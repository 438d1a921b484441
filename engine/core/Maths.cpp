#include "engine/core/Maths.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
constexpr float FullTurn = 360;

// Converting a float outside int's range is undefined, so such values stop at the nearest end; NaN gives 0.
int SaturatedInt(float whole)
{
    constexpr float limit = 2147483648.0f; // 2^31, exact in a float.
    if (std::isnan(whole))
        return 0;
    if (whole >= limit)
        return std::numeric_limits<int>::max();
    if (whole < -limit)
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// Into [0, 360), where Repeat may round up to 360 itself.
float WrapDegrees(float radians)
{
    const float degrees = Repeat(radians * Rad2Deg, FullTurn);
    return degrees >= FullTurn ? 0 : degrees;
}

// e^-x for a critically damped spring of stiffness omega, by a polynomial that is close over a frame's step.
float DampingFactor(float omega, float deltaTime)
{
    const float x = omega * deltaTime;
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

// Too small a smooth time would divide by zero.
float UsableSmoothTime(float smoothTime)
{
    constexpr float shortestSmoothTime = 0.0001f; // Seconds.
    return std::max(shortestSmoothTime, smoothTime);
}
} // namespace

float Clamp(float value, float min, float max)
{
    return value < min ? min : (value > max ? max : value);
}

int Clamp(int value, int min, int max)
{
    return value < min ? min : (value > max ? max : value);
}

float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}

float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value)
{
    if (a == b)
        return 0;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length)
{
    if (!(length > 0))
        return 0;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length)
{
    return length - std::abs(Repeat(t, length * 2) - length);
}

float DeltaAngle(float current, float target)
{
    const float delta = Repeat(target - current, FullTurn);
    return delta > FullTurn / 2 ? delta - FullTurn : delta;
}

float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) <= maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t)
{
    const float s = Clamp01(t);
    return LerpUnclamped(from, to, s * s * (3 - 2 * s));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    const float time = UsableSmoothTime(smoothTime);
    const float omega = 2 / time;
    const float damping = DampingFactor(omega, deltaTime);
    const float maxChange = maxSpeed * time;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float drift = (velocity + omega * change) * deltaTime;

    velocity = (velocity - omega * drift) * damping;
    const float output = current - change + (change + drift) * damping;

    // Arriving exactly, rather than passing the target and springing back.
    if ((target - current > 0) == (output > target))
    {
        velocity = 0;
        return target;
    }
    return output;
}

bool Approximately(float a, float b)
{
    constexpr float relativeTolerance = 1e-6f;
    return std::abs(b - a) < std::max(relativeTolerance * std::max(std::abs(a), std::abs(b)), Epsilon);
}

float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

float Round(float value)
{
    // The default floating-point rounding mode, which the engine never changes, is to nearest, a half to even.
    return std::nearbyint(value);
}

int RoundToInt(float value)
{
    return SaturatedInt(Round(value));
}

int FloorToInt(float value)
{
    return SaturatedInt(std::floor(value));
}

int CeilToInt(float value)
{
    return SaturatedInt(std::ceil(value));
}

float Magnitude(Vector2 v)
{
    return std::sqrt(SqrMagnitude(v));
}

float Magnitude(Vector3 v)
{
    return std::sqrt(SqrMagnitude(v));
}

float SqrMagnitude(Vector2 v)
{
    return glm::dot(v, v);
}

float SqrMagnitude(Vector3 v)
{
    return glm::dot(v, v);
}

Vector2 Normalized(Vector2 v)
{
    const float length = Magnitude(v);
    return length > Epsilon ? v / length : Vector2Zero;
}

Vector3 Normalized(Vector3 v)
{
    const float length = Magnitude(v);
    return length > Epsilon ? v / length : Vector3Zero;
}

float Distance(Vector2 a, Vector2 b)
{
    return Magnitude(b - a);
}

float Distance(Vector3 a, Vector3 b)
{
    return Magnitude(b - a);
}

float Dot(Vector2 a, Vector2 b)
{
    return glm::dot(a, b);
}

float Dot(Vector3 a, Vector3 b)
{
    return glm::dot(a, b);
}

Vector3 Cross(Vector3 a, Vector3 b)
{
    return glm::cross(a, b);
}

Vector2 Lerp(Vector2 a, Vector2 b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector3 Lerp(Vector3 a, Vector3 b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
{
    return a + (b - a) * t;
}

Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
{
    return a + (b - a) * t;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    const Vector2 toTarget = target - current;
    const float distance = Magnitude(toTarget);
    if (distance <= maxDistance || distance == 0)
        return target;
    return current + toTarget * (maxDistance / distance);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const Vector3 toTarget = target - current;
    const float distance = Magnitude(toTarget);
    if (distance <= maxDistance || distance == 0)
        return target;
    return current + toTarget * (maxDistance / distance);
}

Vector2 ClampMagnitude(Vector2 v, float maxLength)
{
    if (SqrMagnitude(v) <= maxLength * maxLength)
        return v;
    return Normalized(v) * maxLength;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength)
{
    if (SqrMagnitude(v) <= maxLength * maxLength)
        return v;
    return Normalized(v) * maxLength;
}

Vector2 Scale(Vector2 a, Vector2 b)
{
    return a * b;
}

Vector3 Scale(Vector3 a, Vector3 b)
{
    return a * b;
}

Vector3 Project(Vector3 v, Vector3 onNormal)
{
    const float lengthSquared = SqrMagnitude(onNormal);
    if (lengthSquared <= Epsilon * Epsilon)
        return Vector3Zero;
    return onNormal * (Dot(v, onNormal) / lengthSquared);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal)
{
    return v - Project(v, planeNormal);
}

Vector2 Reflect(Vector2 direction, Vector2 normal)
{
    return direction - 2 * Dot(direction, normal) * normal;
}

Vector3 Reflect(Vector3 direction, Vector3 normal)
{
    return direction - 2 * Dot(direction, normal) * normal;
}

// atan2 of the sine and cosine keeps its precision near 0 and 180, where acos of the cosine loses it.
float Angle(Vector2 from, Vector2 to)
{
    return std::atan2(std::abs(from.x * to.y - from.y * to.x), Dot(from, to)) * Rad2Deg;
}

float Angle(Vector3 from, Vector3 to)
{
    return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * Rad2Deg;
}

float SignedAngle(Vector2 from, Vector2 to)
{
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector2 Min(Vector2 a, Vector2 b)
{
    return glm::min(a, b);
}

Vector3 Min(Vector3 a, Vector3 b)
{
    return glm::min(a, b);
}

Vector2 Max(Vector2 a, Vector2 b)
{
    return glm::max(a, b);
}

Vector3 Max(Vector3 a, Vector3 b)
{
    return glm::max(a, b);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime)
{
    const float time = UsableSmoothTime(smoothTime);
    const float omega = 2 / time;
    const float damping = DampingFactor(omega, deltaTime);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * time);
    const Vector3 drift = (velocity + omega * change) * deltaTime;

    velocity = (velocity - omega * drift) * damping;
    const Vector3 output = current - change + (change + drift) * damping;

    if (Dot(target - current, output - target) > 0)
    {
        velocity = Vector3Zero;
        return target;
    }
    return output;
}

Quaternion Euler(Vector3 degrees)
{
    return AngleAxis(degrees.y, Vector3Up) * AngleAxis(degrees.x, Vector3Right) * AngleAxis(degrees.z, Vector3Forward);
}

Quaternion Euler(float x, float y, float z)
{
    return Euler(Vector3{x, y, z});
}

// With q = yaw * pitch * roll in half angles, w - x and y + z are the cosine and sine of half the sum of yaw and
// roll, scaled by cos(pitch / 2) - sin(pitch / 2); w + x and y - z give half their difference, scaled by the
// sum. Reading each by atan2 stays exact near gimbal lock, where reading a matrix element by asin does not.
Vector3 EulerAngles(Quaternion rotation)
{
    const Quaternion q = glm::normalize(rotation);
    const float sumScale = std::hypot(q.w - q.x, q.y + q.z);
    const float differenceScale = std::hypot(q.w + q.x, q.y - q.z);
    const float pitch = 2 * std::atan2(differenceScale, sumScale) - Pi / 2;
    float halfSum = std::atan2(q.y + q.z, q.w - q.x);
    float halfDifference = std::atan2(q.y - q.z, q.w + q.x);

    // At gimbal lock one of the two is lost; taking the roll as 0 gives it.
    constexpr float gimbalLock = 1e-6f;
    if (sumScale < gimbalLock)
        halfSum = halfDifference;
    if (differenceScale < gimbalLock)
        halfDifference = halfSum;
    return {WrapDegrees(pitch), WrapDegrees(halfSum + halfDifference), WrapDegrees(halfSum - halfDifference)};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unitAxis = Normalized(axis);
    if (unitAxis == Vector3Zero)
        return QuaternionIdentity;
    return glm::angleAxis(degrees * Deg2Rad, unitAxis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 unitForward = Normalized(forward);
    if (unitForward == Vector3Zero)
        return QuaternionIdentity;

    const Vector3 right = Normalized(Cross(up, unitForward));
    if (right == Vector3Zero)
        return FromToRotation(Vector3Forward, unitForward);

    const glm::mat3 basis{right, Cross(unitForward, right), unitForward};
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vector3Zero || b == Vector3Zero)
        return QuaternionIdentity;

    constexpr float nearlyOpposite = -0.999999f;
    const float cosine = Dot(a, b);
    if (cosine < nearlyOpposite)
    {
        // Any axis across `a` turns it half way round; pick one that is not parallel to it.
        const Vector3 axis = Cross(std::abs(a.x) < 0.9f ? Vector3Right : Vector3Up, a);
        return AngleAxis(180, axis);
    }

    // The half angle without a trigonometric call: 2 cos(angle / 2) = sqrt(2 (1 + cos(angle))), and the cross
    // product is axis * sin(angle) = axis * 2 sin(angle / 2) cos(angle / 2).
    const float twiceCosHalf = std::sqrt(2 * (1 + cosine));
    const Vector3 axisSinHalf = Cross(a, b) / twiceCosHalf;
    return glm::normalize(Quaternion{twiceCosHalf / 2, axisSinHalf.x, axisSinHalf.y, axisSinHalf.z});
}

Quaternion Inverse(Quaternion rotation)
{
    return glm::inverse(rotation);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    return glm::slerp(a, b, Clamp01(t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t)
{
    const Quaternion nearB = glm::dot(a, b) < 0 ? -b : b;
    const float s = Clamp01(t);
    return glm::normalize(a * (1 - s) + nearB * s);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0)
        return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

// From the turn between them, w = cos(angle / 2) and |xyz| = sin(angle / 2); atan2 keeps small angles exact.
float Angle(Quaternion a, Quaternion b)
{
    const Quaternion turn = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    const float sinHalf = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
    return 2 * std::atan2(sinHalf, std::abs(turn.w)) * Rad2Deg;
}

Vector3 Rotate(Quaternion rotation, Vector3 v)
{
    return rotation * v;
}

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // The rotation's axes, each as long as its scale, and the position: the three matrices' product, written out.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    Matrix4 result;
    result[0] = Vector4{turn[0] * scale.x, 0};
    result[1] = Vector4{turn[1] * scale.y, 0};
    result[2] = Vector4{turn[2] * scale.z, 0};
    result[3] = Vector4{position, 1};
    return result;
}

Vector3 MultiplyPoint(const Matrix4& m, Vector3 point)
{
    const Vector4 p = m * Vector4{point, 1};
    return Vector3{p} / p.w;
}

Vector3 MultiplyVector(const Matrix4& m, Vector3 vector)
{
    return glm::mat3{m} * vector;
}

Matrix4 Inverse(const Matrix4& m)
{
    return glm::inverse(m);
}

} // namespace Engine
