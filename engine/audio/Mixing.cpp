/*
 * Keeps the run's single AudioRegistry private and hands out a reference.
 */
#include "engine/audio/Mixing.h"

#include "engine/core/PerRun.h"

namespace Engine::Detail
{

namespace
{
PerRun<AudioRegistry> sAudio;
}

AudioRegistry& Audio()
{
    return *sAudio;
}

} // namespace Engine::Detail
