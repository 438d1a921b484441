#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Maths.h"
#include "engine/core/Object.h"
#include "engine/device/Application.h"

#include <memory>
#include <vector>

namespace Engine
{

/// Mixes the run's sounds once a frame, in `Render`, and hands the block to its output: exactly the samples
/// that the frame's real time covers, so playback positions move in step with the frames. The game's time scale
/// leaves them alone; the mixers' pitch does not. While the application is paused, nothing moves.
/// The desktop gives it the sound device (`OpenDeviceAudioOutput`); headless runs and tests a memory output.
class AudioSystem final : public System
{
public:
    explicit AudioSystem(std::unique_ptr<AudioOutput> output);

    void Render() override;

    int SampleRate() const { return output->SampleRate(); }
    /// The stereo frames mixed by the last frame.
    int LastFrameSamples() const { return lastFrameSamples; }

private:
    int TakeFrames(float seconds);

    std::unique_ptr<AudioOutput> output;
    int largestBlock = 0; ///< Frames of the longest frame that the delta-time cap allows.
    std::vector<float> mix;
    std::vector<float> discard;
    double leftOver = 0; ///< The part of a sample that earlier frames' time left over.
    int lastFrameSamples = 0;
    bool paused = false;
    ObjectHandle lastListener;
    Vector3 lastListenerPosition{0, 0, 0};
};

} // namespace Engine
