#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Maldrek
{

/// Reads and writes the text of the UI text on one object, and quietly does nothing when there is none.
class TextModifier
{
public:
    TextModifier() = default;
    /// Takes the text component of the object; none without an object or a text on it.
    explicit TextModifier(const Engine::SceneObject* target);

    bool IsAvailable() const { return static_cast<bool>(defaultUiText); }

    /// The text shown; empty without a text component.
    std::string text() const; // NOLINT(readability-identifier-naming)
    /// Ignored without a text component.
    void text(const std::string& shown); // NOLINT(readability-identifier-naming)

private:
    Engine::Ref<Engine::Text> defaultUiText;
};

} // namespace Maldrek
