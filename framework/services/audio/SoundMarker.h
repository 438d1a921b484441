#pragma once

#include "framework/services/audio/AudioObject.h"

#include <cstdint>
#include <string>

namespace Maldrek::Audio
{

/// A cue marker carried by a sound: while the sound plays, its event ids are posted when playback passes
/// `position`. Markers are read from the cue points of a WAV file when sounds are authored (`WaveFileMeta`).
class SoundMarker
{
public:
    static void Describe(auto& fields)
    {
        fields("id", &SoundMarker::id);
        fields("timePosition", &SoundMarker::timePosition);
        fields("name", &SoundMarker::name);
        fields("eventsTrigger", &SoundMarker::eventsTrigger);
        fields("eventType", &SoundMarker::eventType);
        fields("position", &SoundMarker::position);
        fields("soundSamplingRate", &SoundMarker::soundSamplingRate);
    }

    /// The position in seconds; 0 while the sample rate is unknown.
    float PositionInTime() const;
    /// Sets `timePosition` to the position in seconds, followed by " s".
    void Initialize();

    std::uint32_t id = 0xFFFFFFFF; ///< The cue point's id.
    std::string timePosition;      ///< For display, as "0.5 s".
    std::string name = "Unknown";  ///< Event ids separated by ";".
    std::string eventsTrigger;     ///< A note for authors.
    AudioObject::EEventType eventType = AudioObject::EEventType::None;
    std::int64_t position = 0;          ///< In sample frames.
    std::int64_t soundSamplingRate = 0; ///< Hertz.
};

} // namespace Maldrek::Audio
