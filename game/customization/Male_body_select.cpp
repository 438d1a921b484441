/*
 * The button methods only change a stored number; OnFrame applies both numbers to the objects, so
 * a switch shows when it next runs.
 */
#include "game/customization/Male_body_select.h"

#include "engine/scene/SceneObject.h"

void Male_body_select::OnFrame()
{
    Show({B1.Get(), B2.Get(), B3.Get(), B4.Get(), B5.Get()}, BS);
    Show({H1.Get(), H2.Get(), H3.Get(), H4.Get(), H5.Get()}, HS);
}

void Male_body_select::BodySelect()
{
    BS = Next(BS);
}

void Male_body_select::HeadSelect()
{
    HS = Next(HS);
}

std::int32_t Male_body_select::Next(std::int32_t shown)
{
    if (shown < choiceCount)
        return shown + 1;
    return shown == choiceCount ? 1 : shown;
}

void Male_body_select::Show(const std::array<Engine::SceneObject*, choiceCount>& choices, std::int32_t shown)
{
    if (shown < 1 || shown > choiceCount)
        return;
    // Choices are numbered from 1 but stored from 0: with shown at 3, choices[2] is activated and
    // the others deactivated, skipping empty references.
    for (std::int32_t i = 0; i < choiceCount; ++i)
        if (Engine::SceneObject* choice = choices[static_cast<std::size_t>(i)])
            choice->SetActive(i + 1 == shown);
}
