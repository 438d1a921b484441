/*
 * Keeps the clock of a panel transition and leaves its look to the derived class. Initialize
 * rewinds the clock and has OnInitialize set the starting look, then OnFrame hands the growing
 * total to Execute until that returns false. The end look is not applied when the run ends; it
 * comes only through OnFinish.
 */
#include "framework/services/panels/PanelTransition.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/log/Log.h"
#include "framework/services/panels/Panel.h"

namespace Maldrek
{

void PanelTransition::OnComponentCreated()
{
    targetPanel = GetComponent<Panel>();
    if (!targetPanel)
    {
        Log::LogMsg(Log::EMsgType::eError, "PanelTransition",
                    "Unable to link the panel action to a panel (PanelTransition components need a Panel to be "
                    "executed",
                    &Owner());
        return;
    }
    // Reached only with targetPanel set, so OnAwake can rely on it.
    OnAwake();
}

void PanelTransition::Initialize(ETransitionType transitionType)
{
    if (!ShouldExecute(transitionType))
    {
        executing = false;
        return;
    }
    // A restart halfway through begins again from 0, and OnInitialize already sees Executing as
    // true.
    executingTime = 0;
    currentTransition = transitionType;
    executing = true;
    OnInitialize(transitionType);
}

Panel* PanelTransition::TargetPanel() const
{
    return targetPanel.Get();
}

bool PanelTransition::ShouldExecute(ETransitionType transitionType) const
{
    switch (enableTransition)
    {
    case ETransitionEnable::eAll:
        return true;
    case ETransitionEnable::eOpenOnly:
        return transitionType == ETransitionType::eOpen;
    case ETransitionEnable::eCloseOnly:
        return transitionType == ETransitionType::eClose;
    }
    // Only a value outside the enum gets here, and such a transition never plays.
    return false;
}

float PanelTransition::GetDuration(ETransitionType) const
{
    return 0;
}

void PanelTransition::OnFinished(ETransitionType) {}

void PanelTransition::OnInitialize(ETransitionType) {}

void PanelTransition::OnFrame()
{
    if (!executing)
        return;
    executingTime += Engine::Time::DeltaTime();
    executing = Execute(currentTransition, executingTime);
}

} // namespace Maldrek
