/*
 * Each handler looks up the sound manager at the moment of its event and plays one of that
 * manager's own sounds, or stays silent when there is no manager. The click component hooks itself
 * to its button at creation and lets go at destruction.
 */
#include "game/audio/AudioUiEvent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/services/audio/AudioManager.h"

using Maldrek::Audio::AudioManager;

void AudioUiEvent::Play_UI_Click()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(audio->menuClick, 0);
}

void AudioUiEvent::Play_UI_PanelEnter()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(audio->panelEnter, 0);
}

void AudioUiEvent::Play_UI_PanelExit()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(audio->panelLeave, 0);
}

void AudioUiEvent_Click::OnComponentCreated()
{
    button = Owner().GetComponent<Engine::Button>();
    if (button)
        button->onClick += {this, &AudioUiEvent_Click::Click};
}

void AudioUiEvent_Click::OnComponentDestroyed()
{
    if (button)
        button->onClick -= {this, &AudioUiEvent_Click::Click};
}

void AudioUiEvent_Click::Click()
{
    // The handler stays subscribed while listening is off. The flag is read at each click, so a
    // switch counts from the next one.
    if (!listeningEnabled)
        return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(audio->menuClick, 0);
}

void AudioUiEvent_Click::EnableListening()
{
    listeningEnabled = true;
}

void AudioUiEvent_Click::DisableListening()
{
    listeningEnabled = false;
}
