#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Maldrek::Utils
{

class ObjectPool;

/// The base of an object that a pool hands out and takes back. Pooling itself is left to the games that
/// need it: both operations do nothing here.
class IPooledObject
{
public:
    virtual ~IPooledObject() = default;

    virtual void RegisterObject(Engine::SceneObject& obj, ObjectPool& pool)
    {
        (void)obj;
        (void)pool;
    }

    virtual void DestroyObject(Engine::SceneObject& obj) { (void)obj; }

    Engine::Ref<Engine::SceneObject> pooledObject;
};

/// A scene's pool of reusable objects; it holds nothing yet.
class ObjectPool : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}
};

} // namespace Maldrek::Utils
