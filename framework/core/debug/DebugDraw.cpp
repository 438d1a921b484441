/*
 * Gives the non-template drawing calls of both debug classes bodies that do nothing, so callers
 * link and run without effect. The parameters stay unnamed because none is read. Arguments are
 * still evaluated at the call, so a path or text built only for drawing is built anyway.
 */
#include "framework/core/debug/DebugDraw.h"

// Nothing is drawn: the bodies are empty on purpose.

namespace Maldrek
{

void SceneDebug::Draw3DCross(Engine::Vector3, float, Engine::Color, float, bool) {}

void SceneDebug::DrawCube(Engine::Vector3, Engine::Vector3, Engine::Color, float, bool) {}

void SceneDebug::DrawPath(std::span<const Engine::Vector2>, Engine::Color, float, bool) {}

void SceneDebug::DrawPath(std::span<const Engine::Vector3>, Engine::Color, float, bool) {}

void SceneDebug::DrawPathWithOffset(std::span<const Engine::Vector3>, Engine::Vector3, Engine::Color, float, bool) {}

void SceneDebug::DrawHierarchy(const Engine::SceneObject&, Engine::Color, float, bool, int) {}

void CameraDebug::DrawRect(Engine::Vector2, Engine::Vector2, Engine::Color, float) {}

void CameraDebug::DrawLine(Engine::Vector2, Engine::Vector2, float, Engine::Color, float) {}

void CameraDebug::DrawText(Engine::Vector2, std::string_view, Engine::Color, float) {}

} // namespace Maldrek
