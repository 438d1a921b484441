#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Maths.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/audio/SharedList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Maldrek::Audio
{

class ListenedAudioEvent;
class SoundMarker;

/// A sound as the game defines it: clip variants picked at random, volume and pitch ranges, a delay, a mixer
/// group, 3D settings, and markers that post events to other sounds as playback passes them. `AudioManager`
/// plays it on a fresh source each time; the sound keeps its live sources in `sources`.
///
/// Every sound made by the plain constructor (or copied from another) is listed in `sAudioObjectInstances`
/// until it is destroyed, so that the markers of a playing sound can reach the sounds that listen for them.
class AudioObject
{
public:
    /// What a marker event does to the sound that listens for it.
    enum class EEventType : std::int32_t
    {
        None = 0,
        Mute = 1,
        Unmute = 2,
        Play = 3,
        Stop = 4,
    };

    static void Describe(auto& fields)
    {
        fields("listenedAudioEvents", &AudioObject::listenedAudioEvents);
        fields("audioClips", &AudioObject::audioClips);
        fields("randomNoRepeat", &AudioObject::randomNoRepeat);
        fields("delayBeforePlaying", &AudioObject::delayBeforePlaying);
        fields("volume", &AudioObject::volume);
        fields("pitch", &AudioObject::pitch);
        fields("loop", &AudioObject::loop);
        fields("mixerGroup", &AudioObject::mixerGroup);
        fields("playIn3D", &AudioObject::playIn3D);
        fields("transformOfSource", &AudioObject::transformOfSource);
        fields("spatialBlend", &AudioObject::spatialBlend);
        fields("minDistance", &AudioObject::minDistance);
        fields("maxDistance", &AudioObject::maxDistance);
        fields("dopplerLevel", &AudioObject::dopplerLevel);
        fields("useMarkers", &AudioObject::useMarkers);
        fields("markers", &AudioObject::markers);
    }

    /// The live sounds of the run, in creation order.
    static Engine::PerRun<std::vector<AudioObject*>> sAudioObjectInstances;

    /// Selects the constructor that shares another sound's lists.
    struct ShareLists
    {
    };

    AudioObject();
    /// Copies every setting of `audioObject` and shares its listened events, clips, markers and live sources (and
    /// takes its last clip). Not listed among the instances: markers never reach it, but it plays like the
    /// original, from another place.
    AudioObject(ShareLists, const AudioObject& audioObject);
    /// A new sound with the same settings and lists of its own; it has played nothing yet.
    AudioObject(const AudioObject& other);
    /// Takes the other's settings into this sound's own lists; what plays stays.
    AudioObject& operator=(const AudioObject& other);
    ~AudioObject();

    /// Hands a marker's event `id` to every listened event whose `markerName` contains it, over the instances as
    /// they stand when the post begins.
    static void PostEvent(const std::string& id, EEventType eventType, int samplePassed);
    /// What a fired listened event does to this sound; `samplePassed` counts the samples since the marker.
    void ReceiveEvent(EEventType eventType, int samplePassed);

    SharedList<ListenedAudioEvent> listenedAudioEvents;
    SharedList<std::shared_ptr<Engine::AudioClip>> audioClips; ///< The variants.
    bool randomNoRepeat = true;                                ///< Avoid the same clip twice in a row.
    float delayBeforePlaying = 0;                              ///< Seconds of game time.
    Engine::Vector2 volume{1, 1};                              ///< Range of the linear volume (min, max).
    Engine::Vector2 pitch{1, 1};                               ///< Range of the pitch ratio (min, max).
    bool loop = false;
    Engine::AudioMixerGroup mixerGroup;
    bool playIn3D = false;
    Engine::Ref<Engine::SceneObject> transformOfSource; ///< What a positional source is attached to.
    float spatialBlend = 1;                             ///< Of a positional source.
    float minDistance = 1;                              ///< Metres.
    float maxDistance = 20;                             ///< Metres.
    float dopplerLevel = 1;
    bool useMarkers = false;         ///< Post the markers while a source plays.
    SharedList<SoundMarker> markers; ///< In order of their sample positions.

    std::shared_ptr<Engine::AudioClip> lastClipPlayed;
    /// The live sources of this sound; a source is taken off when it ends, is stopped, or goes with its object.
    SharedList<Engine::Ref<Engine::AudioSource>> sources;

private:
    friend class AudioManager;

    static constexpr float markerMuteFadeSeconds = 0.35f;

    /// `sources` without the ones that are gone.
    std::vector<Engine::Ref<Engine::AudioSource>>& LiveSources() const;
    /// The first live source, or none.
    Engine::AudioSource* FirstLiveSource() const;
    /// Whether this sound is still among the instances.
    bool IsListed() const;

    bool listed = false;
};

/// A marker event that a sound waits for: once `numberOfEventRequired` matching posts have been counted, the sound
/// receives the event and stops listening until something enables it again.
class ListenedAudioEvent
{
public:
    static void Describe(auto& fields)
    {
        fields("markerName", &ListenedAudioEvent::markerName);
        fields("numberOfEventRequired", &ListenedAudioEvent::numberOfEventRequired);
        fields("ignoreIfMuted", &ListenedAudioEvent::ignoreIfMuted);
        fields("ignoreIfNotPlaying", &ListenedAudioEvent::ignoreIfNotPlaying);
        fields("listeningEnabled", &ListenedAudioEvent::listeningEnabled);
        fields("overrideEventType", &ListenedAudioEvent::overrideEventType);
        fields("eventType", &ListenedAudioEvent::eventType);
        fields("ignoredEvent", &ListenedAudioEvent::ignoredEvent);
    }

    std::string markerName; ///< Matches every posted id that it contains.
    int numberOfEventRequired = 0;
    bool ignoreIfMuted = false;      ///< Do not count posts while the sound's first source is muted.
    bool ignoreIfNotPlaying = false; ///< Not consulted: only a Play counts for a sound that plays nothing.
    bool listeningEnabled = false;
    bool overrideEventType = false; ///< Act with `eventType` rather than the posted type.
    AudioObject::EEventType eventType = AudioObject::EEventType::None;
    int ignoredEvent = 0; ///< Matching posts counted so far.
};

} // namespace Maldrek::Audio

// A sound's markers need its event type, which is declared above.
#include "framework/services/audio/SoundMarker.h"
