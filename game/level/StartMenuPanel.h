#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"

/// The game's menu before a level: it opens once its level scene has loaded, and offers the customisation
/// screen from the second level on.
class StartMenuPanel : public Maldrek::DefaultStartMenuPanel
{
public:
    static void Describe(auto& fields)
    {
        DefaultStartMenuPanel::Describe(fields);
        fields("custimzationMenuButton", &StartMenuPanel::custimzationMenuButton);
    }

    /// The button that opens the customisation screen; may be absent.
    Engine::Ref<Engine::SceneObject> custimzationMenuButton;
    bool registeredToLoadEvent = false; ///< Run-time: the panel waits for `LevelLoaded` to open.

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnComponentDestroyed() override;

private:
    void StopWaitingForLoad();
};
