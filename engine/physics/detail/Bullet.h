#pragma once

// The physics library and the conversions between its values and ours. Private to engine/physics.

#include "engine/core/Maths.h"

#include <btBulletDynamicsCommon.h>

namespace Engine::Detail
{

inline btVector3 ToBullet(const Vector3& v)
{
    return btVector3(v.x, v.y, v.z);
}

inline btQuaternion ToBullet(const Quaternion& q)
{
    return btQuaternion(q.x, q.y, q.z, q.w);
}

inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation)
{
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v)
{
    return Vector3(v.x(), v.y(), v.z());
}

inline Quaternion FromBullet(const btQuaternion& q)
{
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

} // namespace Engine::Detail
