#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Button;
}

/// Entry points for the interface's sounds, which scenes bind to their widgets' events by name: the click and the
/// panels coming and going.
class AudioUiEvent : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields.Method("Play_UI_Click", &AudioUiEvent::Play_UI_Click);
        fields.Method("Play_UI_PanelEnter", &AudioUiEvent::Play_UI_PanelEnter);
        fields.Method("Play_UI_PanelExit", &AudioUiEvent::Play_UI_PanelExit);
    }

    void Play_UI_Click();      // NOLINT(readability-identifier-naming)
    void Play_UI_PanelEnter(); // NOLINT(readability-identifier-naming)
    void Play_UI_PanelExit();  // NOLINT(readability-identifier-naming)
};

/// The click of the button on its object, which can be switched off (for an item that cannot be chosen yet).
class AudioUiEvent_Click : public Engine::Behaviour // NOLINT(readability-identifier-naming)
{
public:
    static void Describe(auto& fields)
    {
        fields("listeningEnabled", &AudioUiEvent_Click::listeningEnabled);
        fields.Method("EnableListening", &AudioUiEvent_Click::EnableListening);
        fields.Method("DisableListening", &AudioUiEvent_Click::DisableListening);
    }

    Engine::Ref<Engine::Button> button; ///< The button on this object, found at creation.
    bool listeningEnabled = true;

    void EnableListening();
    void DisableListening();

protected:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

private:
    void Click();
};
