/*
 * Converts a marker's position from sample frames to seconds and display text: 22050 frames at
 * 44100 Hz give "0.5 s".
 */
#include "framework/services/audio/SoundMarker.h"

#include <fmt/format.h>

namespace Maldrek::Audio
{

float SoundMarker::PositionInTime() const
{
    if (soundSamplingRate <= 0)
        return 0;
    return static_cast<float>(static_cast<double>(position) / static_cast<double>(soundSamplingRate));
}

// The text is a snapshot: it follows later changes of position or rate only when this runs again.
void SoundMarker::Initialize()
{
    timePosition = fmt::format("{} s", PositionInTime());
}

} // namespace Maldrek::Audio
