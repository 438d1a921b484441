#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// A check of the ray against the box of a renderer's bounds: `IntersectRay` logs the box's centre and, when the
/// ray from `startPos` along `direction` meets it, where and how far. The ray, its start and the hit are marked in
/// the authoring view.
class TestIntersectRay : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("cube", &TestIntersectRay::cube);
        fields("startPos", &TestIntersectRay::startPos);
        fields("direction", &TestIntersectRay::direction);
        fields("hit", &TestIntersectRay::hit);
        fields.Method("IntersectRay", &TestIntersectRay::IntersectRay);
    }

    /// Metres: the marks' sizes in the authoring view.
    static constexpr float startMarkRadius = 0.2f;
    static constexpr float hitMarkRadius = 0.1f;

    Engine::Ref<Engine::SceneObject> cube; ///< An object with a renderer.
    Engine::Vector3 startPos{0, 0, 0};
    Engine::Vector3 direction{0, 0, 1};
    Engine::Vector3 hit{0, 0, 0}; ///< Where the ray last met the box; zero before any hit.

    void IntersectRay();
    /// The marks of the authoring view.
    void DrawEditorMarks() const;
};
