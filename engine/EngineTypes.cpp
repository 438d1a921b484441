#include "engine/EngineTypes.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace Engine
{

void RegisterEngineTypes()
{
    Assets::AddLoader<AudioClip>(&AudioClip::Load);
    TypeRegistry::AddData<AudioMixer>("AudioMixer");
    TypeRegistry::AddComponent<AudioListener>("AudioListener");
    TypeRegistry::AddComponent<AudioSource>("AudioSource");
}

} // namespace Engine
