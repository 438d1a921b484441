/*
 * Draws a red cross at the owner's position, sized twice markRadius, 0.8.
 */
#include "game/debug/TransformGizmo.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/debug/DebugDraw.h"

void TransformGizmo::DrawEditorMarks() const
{
    Maldrek::SceneDebug::Draw3DCross(Owner().Position(), markRadius * 2, Engine::Color::Red);
}
