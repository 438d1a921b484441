#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Maldrek
{
class Panel;
}
namespace Partners
{
class HouseAdView;
}
namespace VorlaInternal
{
class WelcomePrivacySettingsPopUpV1;
}

namespace Playtest
{

/// The screens that a player moves through between rides, each with the one button that leads on.
enum class Screen
{
    None,    ///< Nothing to press: the ride, or a screen still on its way.
    Start,   ///< The start panel, whose button starts the level.
    End,     ///< The end panel after a win, whose button continues to the next level.
    Lose,    ///< The lose panel after a fall, whose button restarts the level.
    Consent, ///< The privacy welcome of a first launch, over everything, whose button accepts it all.
    Ad,      ///< A full-screen ad, whose close button shows within a few seconds.
    Menu,    ///< A panel opened over the others (the settings, the credits, the customisation), closed to go on.
};

const char* ScreenName(Screen screen);

/// The button on the screen that leads on, and where a finger presses it, in pixels from the bottom left.
struct ButtonInSight
{
    Screen screen = Screen::None;
    Engine::Vector2 at{0, 0};
};

/// Reads which screen is up from the panels that are open and the buttons that can be pressed on them, as a
/// player reads it from what is shown; a privacy welcome or an ad over the panels comes first. The panels, the
/// welcome and the ads of the loaded scenes are looked for again every few glances.
class ScreenReader
{
public:
    ButtonInSight ButtonToPress(double time);

private:
    void GatherPanels();
    ButtonInSight OverlayButton() const;
    /// The close button of the topmost panel that was opened over the screens that lead on.
    ButtonInSight MenuButton() const;

    std::vector<Engine::Ref<Maldrek::Panel>> panels;
    std::vector<Engine::Ref<Maldrek::Panel>> menus; ///< Panels with a close button that lead nowhere, in draw order.
    Engine::Ref<VorlaInternal::WelcomePrivacySettingsPopUpV1> welcome;
    std::vector<Engine::Ref<Partners::HouseAdView>> ads;
    double gatheredAt = -1;
};

} // namespace Playtest
