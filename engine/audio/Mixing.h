#pragma once

// Shared by the audio folder's own sources: what the audio system hands each source for one frame's mix, and
// the run's lists of live mixers, listeners and sounding sources.

#include "engine/core/Maths.h"

#include <span>
#include <vector>

namespace Engine
{

class AudioListener;
class AudioMixer;
class AudioSource;

namespace Detail
{

/// Where the sound is heard from, in the world.
struct ListenerPose
{
    Vector3 position{0, 0, 0};
    Vector3 right{1, 0, 0};
    Vector3 velocity{0, 0, 0}; ///< Metres per second.
};

/// One frame's block of mixing.
struct AudioFrame
{
    int frames = 0;
    int sampleRate = 48000;
    float seconds = 0; ///< The real time that the block covers.
    ListenerPose listener;
    std::span<float> output;  ///< Stereo frames for sources that feed no group.
    std::span<float> discard; ///< Stereo frames for sources whose group cannot mix now.
};

struct AudioRegistry
{
    std::vector<AudioSource*> sounding; ///< Sources with something to mix, in the order they started.
    std::vector<AudioListener*> listeners;
    std::vector<AudioMixer*> mixers;
};

AudioRegistry& Audio();

} // namespace Detail
} // namespace Engine
