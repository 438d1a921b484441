#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine
{

class AudioClip;

/// How one block of a voice reaches the output: a matrix from the clip's left and right channels to the
/// output's (a mono clip feeds both), and a pitch ratio on top of the clip's own rate. A voice glides from
/// the last block's values to these across the block.
struct VoiceMix
{
    float leftToLeft = 1;
    float rightToLeft = 0;
    float leftToRight = 0;
    float rightToRight = 1;
    float pitch = 1;
};

/// What a source is playing: a clip at a position exact to the sample, and the short fades that keep starts
/// in the middle of a clip, stops, pauses and seeks from clicking. A seek cross-fades the old position into
/// the new one over `FadeSeconds`, and reads back at once as the new position.
class AudioVoice
{
public:
    static constexpr float FadeSeconds = 0.005f;
    /// Positions are held in clip frames with this many bits of fraction, so that they add up exactly.
    static constexpr int PositionFractionBits = 24;

    /// Plays from the position set while stopped (0 by default), or restarts from 0 when already playing.
    /// A start past the first sample fades in.
    void Play(std::shared_ptr<const AudioClip> clip, bool loop);
    /// Plays a clip once over whatever else plays, at a volume scale, until it ends or the voice stops.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale);
    /// Fades out and goes back to the start.
    void Stop();
    /// Fades out and keeps the position; `Resume` fades in from there.
    void Pause();
    void Resume();
    /// Moves to a position in sample frames of the clip. While it plays, the old position fades into the new
    /// one; a move by less than a sample changes only the position, and a move to the whole sample it is at
    /// changes nothing, so that copying one voice's position to another that agrees with it is exact.
    void Seek(double position);
    void SetLoop(bool loop) { head.loop = loop; }

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    /// Playing, or still fading out, or playing one-shots: something to mix.
    bool IsSounding() const;
    double Position() const;
    const AudioClip* Clip() const { return head.clip.get(); }

    /// Adds one block of stereo frames at `sampleRate` into `output`, and moves on by as many frames.
    void Render(std::span<float> output, const VoiceMix& mix, int sampleRate);

private:
    enum class State : std::uint8_t
    {
        Stopped,
        Playing,
        Paused,
    };

    /// One clip running at a position, with a level that may be fading in (+1) or out (-1).
    struct Playback
    {
        std::shared_ptr<const AudioClip> clip;
        std::int64_t position = 0; ///< In clip frames, with `PositionFractionBits` of fraction.
        float level = 1;
        float scale = 1;
        int fade = 0;
        bool loop = false;
        bool active = false;
    };

    static constexpr std::size_t MaximumFades = 4;

    void FadeOutHead();
    static bool Mix(Playback& playback, std::span<float> output, const VoiceMix& from, const VoiceMix& to,
                    float fadeStep, int sampleRate);

    Playback head;
    std::array<Playback, MaximumFades> fading;
    std::vector<Playback> oneShots;
    State state = State::Stopped;
    VoiceMix last;
    bool fresh = true; ///< The next block starts from its own mix, not the last one.
};

} // namespace Engine
