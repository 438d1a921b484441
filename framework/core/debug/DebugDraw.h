#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "framework/core/maths/Math.h"

#include <span>
#include <string_view>

namespace Engine
{
class SceneObject;
}

namespace Maldrek
{

/// Development drawing in the scene: crosses, boxes, paths, hierarchies and rays, for `duration` seconds.
/// The shipped game draws none of it, so calls cost nothing and may stay in place.
class SceneDebug
{
public:
    static void Draw3DCross(Engine::Vector3 position, float size, Engine::Color color, float duration = 0,
                            bool depthTest = true);
    static void DrawCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color, float duration = 0,
                         bool depthTest = true);
    static void DrawPath(std::span<const Engine::Vector2> list, Engine::Color color, float duration = 0,
                         bool depthTest = true);
    static void DrawPath(std::span<const Engine::Vector3> list, Engine::Color color, float duration = 0,
                         bool depthTest = true);
    static void DrawPathWithOffset(std::span<const Engine::Vector3> list, Engine::Vector3 offset, Engine::Color color,
                                   float duration = 0, bool depthTest = true);
    static void DrawHierarchy(const Engine::SceneObject& root, Engine::Color color, float duration, bool depthTest,
                              int maxDepth);

    /// From the ray's origin along its direction, for `distance`.
    template <RayLike R>
    static void DrawRay(const R& /*ray*/, float /*distance*/, Engine::Color /*color*/, float /*duration*/ = 0,
                        bool /*depthTest*/ = true)
    {
    }
};

/// Development drawing on the screen, in pixels from the bottom left; like `SceneDebug`, it draws nothing.
class CameraDebug
{
public:
    static void DrawRect(Engine::Vector2 position, Engine::Vector2 rectSize, Engine::Color color, float duration = 0);
    static void DrawLine(Engine::Vector2 start, Engine::Vector2 end, float width, Engine::Color color,
                         float duration = 0);
    static void DrawText(Engine::Vector2 pos, std::string_view text, Engine::Color color, float duration = 0);
};

} // namespace Maldrek
