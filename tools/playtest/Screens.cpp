#include "tools/playtest/Screens.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"
#include "framework/services/panels/DefaultLoseLevelPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"

namespace Playtest
{

namespace
{
/// Seconds between two searches for panels: a new scene's screens are found this long after they appear.
constexpr double GatherSeconds = 0.25;

/// The button that leads on from a panel, with the screen it stands for; none for other panels.
std::pair<Screen, Engine::Button*> ButtonOf(Maldrek::Panel& panel)
{
    if (auto* start = dynamic_cast<Maldrek::DefaultStartMenuPanel*>(&panel))
        return {Screen::Start, start->startLevelButton.Get()};
    if (auto* end = dynamic_cast<Maldrek::DefaultEndLevelPanel*>(&panel))
        return {Screen::End, end->ContinueLevelButton()};
    if (auto* lose = dynamic_cast<Maldrek::DefaultLoseLevelPanel*>(&panel))
        return {Screen::Lose, lose->restartLevelButton.Get()};
    return {Screen::None, nullptr};
}
} // namespace

const char* ScreenName(Screen screen)
{
    switch (screen)
    {
    case Screen::Start:
        return "start";
    case Screen::End:
        return "end";
    case Screen::Lose:
        return "lose";
    case Screen::None:
        break;
    }
    return "none";
}

void ScreenReader::GatherPanels()
{
    panels.clear();
    for (Maldrek::Panel* panel : Engine::Scenes::FindObjectsOfType<Maldrek::Panel>(true))
        if (ButtonOf(*panel).first != Screen::None)
            panels.emplace_back(panel);
}

ButtonInSight ScreenReader::ButtonToPress(double time)
{
    if (gatheredAt < 0 || time - gatheredAt >= GatherSeconds)
    {
        GatherPanels();
        gatheredAt = time;
    }

    for (const auto& ref : panels)
    {
        Maldrek::Panel* panel = ref.Get();
        if (!panel || !panel->Owner().ActiveInHierarchy() ||
            panel->CurrentState() != Maldrek::Panel::EPanelState::eOpenned)
            continue;
        const auto [screen, button] = ButtonOf(*panel);
        if (!button || !button->Owner().ActiveInHierarchy() || !button->IsInteractable())
            continue;
        const auto* rect = button->GetComponent<Engine::RectTransform>();
        if (!rect)
            continue;
        return {screen, rect->ScreenRect().Center()};
    }
    return {};
}

} // namespace Playtest
