#pragma once

#include "engine/core/Ref.h"
#include "framework/services/panels/Panel.h"

namespace Engine
{
class Button;
}

/// The credits: the libraries and the fonts that the game is made with, each with its licence. Reached from the
/// settings menu; besides the panel's own close button, `alternativeCloseButton` closes it at once.
class CreditPanel : public Maldrek::Panel
{
public:
    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("alternativeCloseButton", &CreditPanel::alternativeCloseButton);
    }

    Engine::Ref<Engine::Button> alternativeCloseButton;

protected:
    void OnPanelStart() override;
};
