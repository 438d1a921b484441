/*
 * IntersectRay runs when called and leaves its result in hit, which DrawEditorMarks reads to place
 * the red mark. A missing renderer or a miss returns before hit is written, so the mark of an
 * earlier hit stays.
 */
#include "game/debug/TestIntersectRay.h"

#include "engine/core/Console.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/debug/DebugDraw.h"

#include <fmt/format.h>

namespace
{
std::string Text(Engine::Vector3 point)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}
} // namespace

void TestIntersectRay::IntersectRay()
{
    const Engine::Renderer* renderer = cube ? cube->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer)
    {
        Engine::Console::Warning("Unable to test the ray [NoRenderer]", this);
        return;
    }

    const Engine::Bounds bounds = renderer->WorldBounds();
    Engine::Console::Log("Bounds centre " + Text(bounds.center), this);
    const Engine::Ray ray(startPos, direction);
    float distance = 0;
    if (!bounds.IntersectRay(ray, &distance))
        return;
    // The direction is normalized so that distance is applied as a length: from (0, 0, 0) along
    // (0, 0, 2), a distance of 4 gives (0, 0, 4), not (0, 0, 8).
    hit = startPos + Engine::Normalized(direction) * distance;
    Engine::Console::Log(fmt::format("Hit at {:.2f}", distance), this);
}

void TestIntersectRay::DrawEditorMarks() const
{
    constexpr float rayLength = 100;
    Maldrek::SceneDebug::DrawRay(Engine::Ray(startPos, direction), rayLength, Engine::Color::White);
    Maldrek::SceneDebug::Draw3DCross(startPos, startMarkRadius * 2, Engine::Color::White);
    // Zero is the field's initial value and stands for no hit.
    if (hit != Engine::Vector3{0, 0, 0})
        Maldrek::SceneDebug::Draw3DCross(hit, hitMarkRadius * 2, Engine::Color::Red);
}
