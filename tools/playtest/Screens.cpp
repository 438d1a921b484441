#include "tools/playtest/Screens.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"
#include "framework/services/panels/DefaultLoseLevelPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "game/level/EndLevelPanel.h"
#include "partners/mediation/HouseAdView.h"
#include "sdk/privacy/WelcomePrivacySettingsPopUp.h"

#include <optional>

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
    // The game's end panel shows one of two layouts; the reward layout's "Continue" moves on without watching.
    if (auto* end = dynamic_cast<EndLevelPanel*>(&panel); end && end->rewardPanel && end->rewardPanel->ActiveSelf())
        return {Screen::End, end->rewardedNextButton.Get()};
    if (auto* end = dynamic_cast<Maldrek::DefaultEndLevelPanel*>(&panel))
        return {Screen::End, end->ContinueLevelButton()};
    if (auto* lose = dynamic_cast<Maldrek::DefaultLoseLevelPanel*>(&panel))
        return {Screen::Lose, lose->restartLevelButton.Get()};
    return {Screen::None, nullptr};
}

/// Where a finger presses a button that can be pressed now; none for one that is hidden or switched off.
std::optional<Engine::Vector2> PressPoint(const Engine::Button* button)
{
    if (!button || !button->Owner().ActiveInHierarchy() || !button->IsInteractable())
        return std::nullopt;
    const auto* rect = button->GetComponent<Engine::RectTransform>();
    if (!rect)
        return std::nullopt;
    return rect->ScreenRect().Center();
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
    case Screen::Consent:
        return "consent";
    case Screen::Ad:
        return "ad";
    case Screen::Menu:
        return "menu";
    case Screen::None:
        break;
    }
    return "none";
}

void ScreenReader::GatherPanels()
{
    panels.clear();
    menus.clear();
    for (Maldrek::Panel* panel : Engine::Scenes::FindObjectsOfType<Maldrek::Panel>(true))
    {
        if (ButtonOf(*panel).first != Screen::None)
            panels.emplace_back(panel);
        else if (panel->CloseButton())
            menus.emplace_back(panel);
    }
    welcome = Engine::Scenes::FindObjectOfType<VorlaInternal::WelcomePrivacySettingsPopUpV1>();
    ads.clear();
    for (Partners::HouseAdView* ad : Engine::Scenes::FindObjectsOfType<Partners::HouseAdView>())
        ads.emplace_back(ad);
}

/// The accept-all button of the privacy welcome, or of a full-screen ad's close, when one is up.
ButtonInSight ScreenReader::OverlayButton() const
{
    if (const auto* popUp = welcome.Get())
    {
        const Engine::SceneObject* accept = popUp->Owner().Find("Safe Area/Card/Face/Page Welcome/Accept All");
        if (const auto at = PressPoint(accept ? accept->GetComponent<Engine::Button>() : nullptr))
            return {Screen::Consent, *at};
    }
    for (const auto& ref : ads)
    {
        if (const Partners::HouseAdView* ad = ref.Get())
            if (const auto at = PressPoint(ad->closeButton.Get()))
                return {Screen::Ad, *at};
    }
    return {};
}

ButtonInSight ScreenReader::MenuButton() const
{
    for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu)
    {
        const Maldrek::Panel* panel = menu->Get();
        if (!panel || !panel->Owner().ActiveInHierarchy() ||
            panel->CurrentState() != Maldrek::Panel::EPanelState::eOpenned)
            continue;
        if (const auto at = PressPoint(panel->CloseButton()))
            return {Screen::Menu, *at};
    }
    return {};
}

ButtonInSight ScreenReader::ButtonToPress(double time)
{
    if (gatheredAt < 0 || time - gatheredAt >= GatherSeconds)
    {
        GatherPanels();
        gatheredAt = time;
    }

    if (const ButtonInSight overlay = OverlayButton(); overlay.screen != Screen::None)
        return overlay;
    if (const ButtonInSight menu = MenuButton(); menu.screen != Screen::None)
        return menu;

    for (const auto& ref : panels)
    {
        Maldrek::Panel* panel = ref.Get();
        if (!panel || !panel->Owner().ActiveInHierarchy() ||
            panel->CurrentState() != Maldrek::Panel::EPanelState::eOpenned)
            continue;
        const auto [screen, button] = ButtonOf(*panel);
        if (const auto at = PressPoint(button))
            return {screen, *at};
    }
    return {};
}

} // namespace Playtest
