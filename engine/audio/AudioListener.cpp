/*
 * Adds each listener to the shared audio state when enabled and removes it when disabled or
 * destroyed, keeping the order of enabling.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixing.h"

#include <algorithm>

namespace Engine
{

AudioListener::~AudioListener()
{
    std::erase(Detail::Audio().listeners, this);
}

void AudioListener::OnEnabled()
{
    Detail::Audio().listeners.push_back(this);
}

void AudioListener::OnDisabled()
{
    std::erase(Detail::Audio().listeners, this);
}

} // namespace Engine
