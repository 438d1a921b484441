/*
 * Plays the unlocking sound, or does nothing while there is no audio manager.
 */
#include "game/unlocks/UnlockAnimation.h"

#include "framework/services/audio/AudioManager.h"

void AnimListener_UnlockAnimationSFX::PlaySound()
{
    if (Maldrek::Audio::AudioManager::IsValid())
        Maldrek::Audio::AudioManager::Instance()->PlayUnlocking();
}
