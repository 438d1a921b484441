#pragma once

#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>

// The engine's space: left-handed, x right, y up, z forward; metres and degrees. A positive angle about an axis
// turns the way glm turns it, so a yaw of 90 turns forward (+z) to right (+x) and a pitch of 90 turns forward down.

namespace Engine
{

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2; ///< Cells of a grid, pixels.
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 Vector3Zero{0, 0, 0};
inline constexpr Vector3 Vector3One{1, 1, 1};
inline constexpr Vector3 Vector3Up{0, 1, 0};
inline constexpr Vector3 Vector3Down{0, -1, 0};
inline constexpr Vector3 Vector3Left{-1, 0, 0};
inline constexpr Vector3 Vector3Right{1, 0, 0};
inline constexpr Vector3 Vector3Forward{0, 0, 1};
inline constexpr Vector3 Vector3Back{0, 0, -1};
inline constexpr Vector2 Vector2Zero{0, 0};
inline constexpr Vector2 Vector2One{1, 1};
inline constexpr Quaternion QuaternionIdentity{1, 0, 0, 0}; // glm takes w first.

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// A vector shorter than this counts as zero; also the tolerance of `Approximately` near zero.
inline constexpr float Epsilon = 1e-5f;

// Scalars.

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t); ///< `t` is clamped to [0, 1].
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value); ///< Clamped to [0, 1]; 0 when a == b.
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);           ///< Wraps into [0, length]; 0 for a length that is not positive.
float PingPong(float t, float length);         ///< Goes 0 -> length -> 0 as t goes 0 -> 2 length.
float DeltaAngle(float current, float target); ///< The shortest turn from current to target, in (-180, 180].
float LerpAngle(float a, float b, float t);    ///< Lerps the short way round; the result is not wrapped.
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t); ///< Interpolates with ease in and out; `t` is clamped.

/// Follows `target` like a critically damped spring that takes about `smoothTime` seconds to arrive, without
/// passing it. `velocity` (units per second) carries over between calls; `maxSpeed` may be `Infinity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

bool Approximately(float a, float b); ///< Equal within a millionth of the larger, or within `Epsilon`.
float Sign(float value);              ///< 1 for zero and above, -1 below.
float Round(float value);             ///< A half goes to the even neighbour.
int RoundToInt(float value);          ///< A half goes to the even neighbour; saturates outside int's range.
int FloorToInt(float value);
int CeilToInt(float value);

// Vectors.

float Magnitude(Vector2 v);
float Magnitude(Vector3 v);
float SqrMagnitude(Vector2 v);
float SqrMagnitude(Vector3 v);
Vector2 Normalized(Vector2 v); ///< Zero for a vector shorter than `Epsilon`.
Vector3 Normalized(Vector3 v); ///< Zero for a vector shorter than `Epsilon`.
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);         ///< Left-handed: Cross(forward, right) is up.
Vector2 Lerp(Vector2 a, Vector2 b, float t); ///< `t` is clamped to [0, 1].
Vector3 Lerp(Vector3 a, Vector3 b, float t); ///< `t` is clamped to [0, 1].
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector2 Scale(Vector2 a, Vector2 b);          ///< Component by component.
Vector3 Scale(Vector3 a, Vector3 b);          ///< Component by component.
Vector3 Project(Vector3 v, Vector3 onNormal); ///< Zero when the normal counts as zero.
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector2 Reflect(Vector2 direction, Vector2 normal); ///< `normal` must be of unit length.
Vector3 Reflect(Vector3 direction, Vector3 normal); ///< `normal` must be of unit length.
float Angle(Vector2 from, Vector2 to);              ///< Unsigned, in degrees [0, 180]; 0 if either is zero.
float Angle(Vector3 from, Vector3 to);              ///< Unsigned, in degrees [0, 180]; 0 if either is zero.
float SignedAngle(Vector2 from, Vector2 to);        ///< Positive from +x toward +y, in degrees.

/// In degrees, positive when `from` turns to `to` the way a positive angle about `axis` turns: from forward to
/// right about up is +90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector2 Min(Vector2 a, Vector2 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector2 Max(Vector2 a, Vector2 b);
Vector3 Max(Vector3 a, Vector3 b);

/// As the scalar `SmoothDamp`, on the distance to `target`; `maxSpeed` is in units per second along it.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

// Rotations. `Rotate(q, v)` and glm's `q * v` are the same rotation; either may be used.

/// Turns by z (roll), then x (pitch), then y (yaw), each in degrees about the fixed axes.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);

/// The angles that `Euler` turns back into `rotation`, each in [0, 360). At gimbal lock (pitch ±90) the roll
/// is taken as 0 and the whole turn about y goes to the yaw.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis); ///< Identity for a zero axis.

/// Turns forward (+z) to `forward` and up as near to `up` as it can go. Identity for a zero `forward`; when
/// `forward` is parallel to `up`, the shortest turn from +z.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3Up);
Quaternion FromToRotation(Vector3 from, Vector3 to); ///< The shortest turn; identity if either is zero.
Quaternion Inverse(Quaternion rotation);
Quaternion Slerp(Quaternion a, Quaternion b, float t); ///< The short way round; `t` is clamped to [0, 1].
Quaternion Lerp(Quaternion a, Quaternion b, float t);  ///< Normalised, the short way round; `t` is clamped.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b); ///< The turn between them, in degrees [0, 180].
Vector3 Rotate(Quaternion rotation, Vector3 v);

// Matrices.

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale); ///< Scales, then rotates, then moves.
Vector3 MultiplyPoint(const Matrix4& m, Vector3 point);            ///< Divides by w, so projections work too.
Vector3 MultiplyVector(const Matrix4& m, Vector3 vector);          ///< Ignores the translation.
Matrix4 Inverse(const Matrix4& m);

} // namespace Engine
