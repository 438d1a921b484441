/*
 * Counts each block in stereo frames, two floats to a frame, and appends the samples only while
 * keeping is on.
 */
#include "engine/audio/AudioOutput.h"

namespace Engine
{

MemoryAudioOutput::MemoryAudioOutput(int sampleRate) : sampleRate(sampleRate) {}

void MemoryAudioOutput::Write(std::span<const float> stereo)
{
    framesWritten += static_cast<std::int64_t>(stereo.size() / 2);
    if (keeping)
        samples.insert(samples.end(), stereo.begin(), stereo.end());
}

} // namespace Engine
