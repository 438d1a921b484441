#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace Maldrek
{

class Panel;

/// The base of the components that animate a panel's opening and closing. It sits on the panel's own object;
/// the panel starts it for one type, it advances itself every frame by the scaled delta time (so it freezes
/// while the time scale is 0), and the panel waits until it no longer reports `Executing`. Only an enabled
/// transition takes part.
class PanelTransition : public Engine::Behaviour
{
public:
    enum class ETransitionType : std::int32_t
    {
        eOpen = 0,
        eClose = 1,
    };

    /// Which types a transition plays for.
    enum class ETransitionEnable : std::int32_t
    {
        eOpenOnly = 0,
        eCloseOnly = 1,
        eAll = 2,
    };

    static void DescribeTransition(auto& fields)
    {
        fields("transitionName", &PanelTransition::transitionName);
        fields("enableTransition", &PanelTransition::enableTransition);
        fields("targetPanel", &PanelTransition::targetPanel);
    }

    std::string transitionName = "New Transition"; ///< A label for the one who builds the panel.
    ETransitionEnable enableTransition = ETransitionEnable::eAll;
    Engine::Ref<Panel> targetPanel; ///< The panel on the same object, found at creation.

    /// Starts it for the type when it plays for that type; otherwise marks it idle.
    void Initialize(ETransitionType transitionType);
    bool ShouldExecute(ETransitionType transitionType) const;
    /// Puts it into its end look.
    void OnFinish(ETransitionType transitionType) { OnFinished(transitionType); }

    /// Seconds it takes for the type; 0 when it cannot tell.
    virtual float GetDuration(ETransitionType transitionType) const;
    /// Its end look; interpolating transitions show their open look whatever the type.
    virtual void OnFinished(ETransitionType transitionType);

    Panel* TargetPanel() const;
    bool Executing() const { return executing; }

protected:
    void OnComponentCreated() override;
    void OnFrame() override;

    /// After the panel was found, at creation.
    virtual void OnAwake() {}
    /// Puts it at the start of the type.
    virtual void OnInitialize(ETransitionType transitionType);
    /// Shows the transition `time` seconds after its start; true while it still runs.
    virtual bool Execute(ETransitionType transitionType, float time) = 0;

private:
    bool executing = false;
    float executingTime = 0; ///< Scaled seconds since it started.
    ETransitionType currentTransition = ETransitionType::eOpen;
};

} // namespace Maldrek
