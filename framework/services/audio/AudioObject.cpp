/*
 * Keeps the registry of sounds and carries marker events from a playing sound to those that
 * listen. PostEvent walks the registry, matches and counts each listened event, and hands the ones
 * that are due to ReceiveEvent, which acts on the sound's live sources directly or through
 * AudioManager. Construction, copying and destruction keep the registry in step with the sounds
 * that exist.
 */
#include "framework/services/audio/AudioObject.h"

#include "framework/services/audio/AudioManager.h"

#include <algorithm>

namespace Maldrek::Audio
{

Engine::PerRun<std::vector<AudioObject*>> AudioObject::sAudioObjectInstances;

AudioObject::AudioObject()
{
    sAudioObjectInstances->push_back(this);
    listed = true;
}

// `listed` stays false, so the destructor leaves the registry alone. The members are copied by
// hand: a new setting must be added here as well as in Describe.
AudioObject::AudioObject(ShareLists, const AudioObject& audioObject)
    : listenedAudioEvents(audioObject.listenedAudioEvents)
    , audioClips(audioObject.audioClips)
    , randomNoRepeat(audioObject.randomNoRepeat)
    , delayBeforePlaying(audioObject.delayBeforePlaying)
    , volume(audioObject.volume)
    , pitch(audioObject.pitch)
    , loop(audioObject.loop)
    , mixerGroup(audioObject.mixerGroup)
    , playIn3D(audioObject.playIn3D)
    , transformOfSource(audioObject.transformOfSource)
    , spatialBlend(audioObject.spatialBlend)
    , minDistance(audioObject.minDistance)
    , maxDistance(audioObject.maxDistance)
    , dopplerLevel(audioObject.dopplerLevel)
    , useMarkers(audioObject.useMarkers)
    , markers(audioObject.markers)
    , lastClipPlayed(audioObject.lastClipPlayed)
    , sources(audioObject.sources)
{
}

// Delegating to the plain constructor puts the copy in the registry before the settings are taken
// over.
AudioObject::AudioObject(const AudioObject& other) : AudioObject()
{
    *this = other;
}

AudioObject& AudioObject::operator=(const AudioObject& other)
{
    if (this == &other)
        return *this;
    // Copies only what Describe names. `sources`, `lastClipPlayed` and `listed` are not among
    // these, so they keep this sound's own values.
    Engine::CopyDescribed(other, *this);
    return *this;
}

AudioObject::~AudioObject()
{
    if (listed)
        std::erase(*sAudioObjectInstances, this);
}

bool AudioObject::IsListed() const
{
    const auto& instances = *sAudioObjectInstances;
    return listed && std::find(instances.begin(), instances.end(), this) != instances.end();
}

// Although const, this prunes the shared list in place, so sounds that share it see the change
// too.
std::vector<Engine::Ref<Engine::AudioSource>>& AudioObject::LiveSources() const
{
    auto& live = sources.Items();
    std::erase_if(live, [](const Engine::Ref<Engine::AudioSource>& source) { return !source; });
    return live;
}

Engine::AudioSource* AudioObject::FirstLiveSource() const
{
    const auto& live = LiveSources();
    return live.empty() ? nullptr : live.front().Get();
}

void AudioObject::PostEvent(const std::string& id, EEventType eventType, int samplePassed)
{
    // A copy: a sound may stop, and leave the list, as it hears the event.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<AudioObject*> snapshot = *sAudioObjectInstances;
    for (AudioObject* sound : snapshot)
    {
        // A sound destroyed by an earlier receiver is no longer listed.
        if (!sound->IsListed())
            continue;
        auto& listened = sound->listenedAudioEvents.Items();
        for (std::size_t i = 0; i < listened.size(); ++i)
        {
            ListenedAudioEvent& event = listened[i];
            // The listened name must contain the posted id, not the other way round: the id "door"
            // reaches a listener for "door_open", but "door_open" does not reach one for "door".
            if (!event.listeningEnabled || event.markerName.find(id) == std::string::npos)
                continue;

            const EEventType type = event.overrideEventType ? event.eventType : eventType;
            // Events other than Play need a live source to count. An Unmute listener with
            // `ignoreIfMuted` set is therefore passed over while its first source is muted.
            if (type != EEventType::Play)
            {
                const Engine::AudioSource* first = sound->FirstLiveSource();
                if (!first || (first->mute && event.ignoreIfMuted))
                    continue;
            }
            ++event.ignoredEvent;
            // With 3 required, the first two matches only count and the third fires. Both 0 and 1
            // fire on the first match.
            if (event.ignoredEvent < event.numberOfEventRequired)
                continue;

            // Stopped before the sound receives it, so that the markers of a sound it plays cannot fire it again
            // from inside this call.
            event.ignoredEvent = 0;
            event.listeningEnabled = false;
            sound->ReceiveEvent(type, samplePassed);
        }
    }
}

void AudioObject::ReceiveEvent(EEventType eventType, int samplePassed)
{
    switch (eventType)
    {
    case EEventType::Mute:
        if (AudioManager* manager = AudioManager::Instance())
            manager->MuteWithFadeOut(*this, markerMuteFadeSeconds);
        break;
    case EEventType::Unmute:
        // Takes effect at once, without a fade in; MuteWithFadeOut has already put the volume
        // back.
        for (const auto& source : LiveSources())
            source->mute = false;
        break;
    case EEventType::Play:
        if (FirstLiveSource())
        {
            if (AudioManager* manager = AudioManager::Instance())
            {
                manager->PlaySound(*this, samplePassed);
                FirstLiveSource()->SetTimeSamples(samplePassed);
            }
        }
        break;
    case EEventType::Stop:
        if (AudioManager* manager = AudioManager::Instance())
            manager->StopSound(*this);
        break;
    case EEventType::None:
        break;
    }
}

} // namespace Maldrek::Audio
