/*
 * Wires the optional second close button to the panel's forced close.
 */
#include "game/level/CreditPanel.h"

#include "engine/ui/Button.h"

void CreditPanel::OnPanelStart()
{
    Panel::OnPanelStart();
    if (alternativeCloseButton)
        alternativeCloseButton->onClick += Engine::Callback<>(this, &Maldrek::Panel::ForceClosePanel);
}
