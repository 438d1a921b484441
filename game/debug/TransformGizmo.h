#pragma once

#include "engine/scene/Component.h"

/// Marks its object's position with a red sphere in the authoring view; nothing at play time.
class TransformGizmo : public Engine::Behaviour
{
public:
    static void Describe(auto& /*fields*/) {}

    static constexpr float markRadius = 0.4f; ///< Metres.

    void DrawEditorMarks() const;
};
