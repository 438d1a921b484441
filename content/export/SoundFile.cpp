#include "content/export/SoundFile.h"

#include "content/sound/Sound.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Console.h"

#include <fmt/format.h>

namespace Content
{

namespace
{
/// Appends a cue point for each cue to `points`; false, after an error, when one lies outside the sound.
bool CuePoints(const std::string& name, const Sound& sound, std::span<const SoundCue> cues,
               std::vector<Engine::WavCuePoint>& points)
{
    std::uint32_t id = 1;
    for (const SoundCue& cue : cues)
    {
        const std::size_t position = SamplesIn(cue.atSeconds);
        if (cue.atSeconds < 0 || position >= sound.Length())
        {
            Engine::Console::Error(
                fmt::format("Unable to place the cue \"{}\" of the sound {} at {} s [It lies outside the sound]",
                            cue.name, name, cue.atSeconds));
            return false;
        }
        points.push_back({id++, static_cast<std::uint32_t>(position), cue.name});
    }
    return true;
}
} // namespace

std::vector<std::uint8_t> EncodeSound(const std::string& name, const Sound& sound, std::span<const SoundCue> cues)
{
    std::vector<Engine::WavCuePoint> points;
    if (!CuePoints(name, sound, cues, points))
        return {};
    const auto clip = Engine::AudioClip::Create(name, 1, SampleRate, sound.Samples());
    return clip ? Engine::EncodeWav(*clip, points) : std::vector<std::uint8_t>{};
}

bool WriteSound(const std::string& path, const Sound& sound, std::span<const SoundCue> cues)
{
    const std::vector<std::uint8_t> bytes = EncodeSound(path.substr(path.find_last_of('/') + 1), sound, cues);
    return !bytes.empty() && Engine::Assets::WriteBytes(path + ".wav", bytes);
}

} // namespace Content
