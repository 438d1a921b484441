/*
 * Looks up the text component once, at construction, and reaches it through a reference on each
 * read or write; a text added to the object later is not picked up.
 */
#include "framework/services/ui/TextModifier.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Maldrek
{

TextModifier::TextModifier(const Engine::SceneObject* target)
{
    if (target)
        defaultUiText = target->GetComponent<Engine::Text>();
}

std::string TextModifier::text() const
{
    if (const Engine::Text* shown = defaultUiText.Get())
        return shown->text;
    return {};
}

void TextModifier::text(const std::string& shown)
{
    if (Engine::Text* element = defaultUiText.Get())
        element->text = shown;
}

} // namespace Maldrek
