#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/panels/Panel.h"
#include "framework/services/panels/PanelTransitions.h"
#include "tests/framework/services/ServicesTest.h"

#include <string>
#include <vector>

/// Panels built on objects that are still inactive, so that their settings are in place before the creation
/// hook runs, as a scene's would be; and a record of what the panels and the event bus said.
class PanelTest : public ServicesTest
{
protected:
    using Said = std::vector<std::string>;

    PanelTest() { StartFrameworkWithLog(); }

    /// A panel of type `T` on a new inactive object; `Activate` brings it to life.
    template <typename T = Maldrek::Panel>
    static T& MakePanel(const std::string& name = "Panel")
    {
        Engine::SceneObject& object = MakeObject(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }

    static void Activate(Engine::Component& component) { component.Owner().SetActive(true); }

    /// A linear fade of the image on the panel's object over `seconds`.
    static Maldrek::PanelTransitionAlphaBlending& AddFade(Maldrek::Panel& panel, float seconds)
    {
        auto& image = panel.Owner().GetComponent<Engine::Image>() ? *panel.Owner().GetComponent<Engine::Image>()
                                                                  : panel.Owner().AddComponent<Engine::Image>();
        auto& fade = panel.Owner().AddComponent<Maldrek::PanelTransitionAlphaBlending>();
        fade.animationDuration = seconds;
        fade.images = {Engine::Ref<Engine::Image>(&image)};
        return fade;
    }

    /// Writes each of the panel's events into `said`, prefixed with the panel's name.
    void Listen(Maldrek::Panel& panel)
    {
        const std::string name = panel.Owner().Name();
        panel.OnPanelStartOpen += Engine::Callback<>([this, name] { said.push_back(name + " starts opening"); });
        panel.OnPanelOpen += Engine::Callback<>([this, name] { said.push_back(name + " open"); });
        panel.OnPanelStartClose += Engine::Callback<>([this, name] { said.push_back(name + " starts closing"); });
        panel.OnPanelClose += Engine::Callback<>([this, name] { said.push_back(name + " closed"); });
    }

    /// Writes each dispatch of the event into `said`, by its name.
    void Listen(const Maldrek::Game::GlobalEvent::GlobalEventStruct& event)
    {
        Maldrek::Game::GlobalGameEvents::RegisterEvent(
            event, Engine::Callback<>([this, name = event.Name()] { said.push_back(name); }));
    }

    Said Take() { return std::exchange(said, {}); }

    Said said;
};
