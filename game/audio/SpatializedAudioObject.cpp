#include "game/audio/SpatializedAudioObject.h"

#include "engine/scene/SceneObject.h"
#include "framework/services/audio/AudioManager.h"

using Maldrek::Audio::AudioManager;

void SpatializedAudioObject::OnComponentStarted()
{
    if (!audioObject.transformOfSource)
        audioObject.transformOfSource = &Owner();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(audioObject, 0);
}

void SpatializedAudioObject::OnComponentDestroyed()
{
    // A flat sound plays under the sound manager, which outlives this object: it stops with it.
    if (!audioObject.playIn3D && AudioManager::IsValid())
        AudioManager::Instance()->StopSound(audioObject);
}
