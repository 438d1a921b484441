#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace VorlaInternal
{

/// Small helpers of the SDK: remapping a value between ranges and making its sub-managers.
class VorlaUtility
{
public:
    /// (value - from1) / (to1 - from1) * (to2 - from2) + from2, unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);

    /// Copies a manager's template under the parent and names the copy after T; none when the template
    /// holds no T.
    template <typename T>
    static T* CreateSubManager(Engine::SceneObject& parent, const Engine::SceneObject& managerTemplate)
    {
        Engine::SceneObject& copy = Engine::Instantiate(managerTemplate, &parent);
        copy.SetName(Engine::ShortTypeName<T>());
        return copy.GetComponent<T>();
    }

    /// Makes an empty object named after T under the parent (local placement kept) and adds a T to it.
    template <typename T>
    static T& CreateSubManager(Engine::SceneObject& parent)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create(Engine::ShortTypeName<T>(), &parent);
        return object.AddComponent<T>();
    }
};

} // namespace VorlaInternal
