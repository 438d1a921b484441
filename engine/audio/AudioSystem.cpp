/*
 * Mixes one block of stereo sound for each rendered frame and writes it to the output, its length
 * following unscaled time. Render picks the first active listener, opens the registered mixers,
 * lets the sounding sources add themselves to a group's bus or straight to the block, then closes
 * the mixers, which add their roots to it. While the application is paused, nothing is mixed or
 * written.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixing.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Engine
{

// The extra frame in the largest block leaves room for the fraction that TakeFrames carries over.
AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output)
    : output(std::move(output))
    , largestBlock(static_cast<int>(std::ceil(Time::MaximumDeltaTime * static_cast<float>(SampleRate()))) + 1)
    , mix(static_cast<std::size_t>(2 * largestBlock))
    , discard(static_cast<std::size_t>(2 * largestBlock))
{
}

// At 48000 Hz, 0.0167 seconds are 801.6 frames: 801 are mixed and 0.6 waits for the next call, so
// rounding does not add up to drift. At most one frame is carried, so time beyond the largest
// block is dropped instead of caught up later.
int AudioSystem::TakeFrames(float seconds)
{
    leftOver += static_cast<double>(seconds) * SampleRate();
    const int frames = std::min(static_cast<int>(leftOver), largestBlock);
    leftOver = std::min(leftOver - frames, 1.0);
    return frames;
}

void AudioSystem::Render()
{
    const Application* application = Application::Current();
    const bool nowPaused = application && application->Paused();
    if (nowPaused != paused)
    {
        paused = nowPaused;
        output->SetPaused(paused);
    }
    lastFrameSamples = 0;
    if (paused)
        return;

    const float seconds = Time::UnscaledDeltaTime();
    const int frames = TakeFrames(seconds);
    if (frames == 0)
        return;
    lastFrameSamples = frames;

    Detail::AudioFrame frame;
    frame.frames = frames;
    frame.sampleRate = SampleRate();
    frame.seconds = seconds;
    frame.output = std::span<float>(mix).first(2 * static_cast<std::size_t>(frames));
    frame.discard = std::span<float>(discard).first(frame.output.size());
    std::fill(frame.output.begin(), frame.output.end(), 0.0f);
    std::fill(frame.discard.begin(), frame.discard.end(), 0.0f);

    Detail::AudioRegistry& audio = Detail::Audio();
    const auto listener = std::find_if(audio.listeners.begin(), audio.listeners.end(),
                                       [](const AudioListener* candidate) { return candidate->IsActiveAndEnabled(); });
    if (listener != audio.listeners.end())
    {
        const SceneObject& ears = (*listener)->Owner();
        frame.listener.position = ears.Position();
        frame.listener.right = ears.Right();
        // Velocity needs two positions of the same listener; after a switch, the gap between the
        // two listeners would read as speed.
        if ((*listener)->Handle() == lastListener && seconds > 0)
            frame.listener.velocity = (frame.listener.position - lastListenerPosition) / seconds;
        lastListener = (*listener)->Handle();
        lastListenerPosition = frame.listener.position;
    }
    else
    {
        lastListener = {};
    }

    // A group's bus is empty until its mixer begins, so this has to come before the sources
    // render.
    for (AudioMixer* mixer : audio.mixers)
        mixer->BeginMix(frames, frame.sampleRate);

    // Sources that fell silent leave the list; the others keep their order.
    std::size_t kept = 0;
    // The write index never passes the read index, so compacting in place overwrites only entries
    // already visited.
    for (std::size_t i = 0; i < audio.sounding.size(); ++i)
    {
        AudioSource* source = audio.sounding[i];
        if (source->Mix(frame))
            audio.sounding[kept++] = source;
    }
    audio.sounding.resize(kept);

    for (AudioMixer* mixer : audio.mixers)
        mixer->EndMix(frame.output);
    // What is not finite (an exponent of all ones) becomes silence, in a form that runs on whole vectors.
    constexpr std::uint32_t exponent = 0x7f800000;
    for (float& sample : frame.output)
        sample = (std::bit_cast<std::uint32_t>(sample) & exponent) == exponent ? 0.0f : sample;
    output->Write(frame.output);
}

} // namespace Engine
