#include "content/export/SoundFile.h"

#include "content/sound/Sound.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace Content
{

std::vector<std::uint8_t> EncodeSound(const std::string& name, const Sound& sound)
{
    const auto clip = Engine::AudioClip::Create(name, 1, SampleRate, sound.Samples());
    return clip ? Engine::EncodeWav(*clip) : std::vector<std::uint8_t>{};
}

bool WriteSound(const std::string& path, const Sound& sound)
{
    const std::vector<std::uint8_t> bytes = EncodeSound(path.substr(path.find_last_of('/') + 1), sound);
    return !bytes.empty() && Engine::Assets::WriteBytes(path + ".wav", bytes);
}

} // namespace Content
