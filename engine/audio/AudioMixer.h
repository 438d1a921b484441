#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Fields.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// What an exposed mixer parameter drives on its group.
enum class MixerProperty : std::uint8_t
{
    Volume,        ///< Decibels.
    Pitch,         ///< A ratio of the playback rate.
    LowPassCutoff, ///< Hertz.
};

/// One group of a mixer: the sounds sent to it are summed, low-passed, scaled and handed to its parent.
struct MixerGroupSettings
{
    static void Describe(auto& fields)
    {
        fields("name", &MixerGroupSettings::name);
        fields("parent", &MixerGroupSettings::parent);
        fields("volume", &MixerGroupSettings::volume);
        fields("pitch", &MixerGroupSettings::pitch);
        fields("lowPass", &MixerGroupSettings::lowPass);
        fields("cutoff", &MixerGroupSettings::cutoff);
    }

    std::string name;
    std::string parent;   ///< The group it feeds; empty for a root, which feeds the output.
    float volume = 0;     ///< Decibels; -80 and below is silence.
    float pitch = 1;      ///< A ratio, applied to the playback rate of every sound that passes through.
    bool lowPass = false; ///< Whether the group filters; exposing its cut-off gives it a filter.
    float cutoff = 22000; ///< Of the low-pass, in hertz; 0 is silence.
};

/// A property of a group that code sets by name, such as "musicVolume".
struct ExposedMixerParameter
{
    static void Describe(auto& fields)
    {
        fields("name", &ExposedMixerParameter::name);
        fields("group", &ExposedMixerParameter::group);
        fields("property", &ExposedMixerParameter::property);
    }

    std::string name;
    std::string group;
    MixerProperty property = MixerProperty::Volume;
};

class AudioMixer;

/// Where a source sends its sound: one group of a mixer, which it keeps loaded.
class AudioMixerGroup
{
public:
    AudioMixerGroup() = default;
    /// The group of that name, or none when the mixer has no such group.
    AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, std::string_view name);

    explicit operator bool() const { return mixer != nullptr; }
    bool operator==(const AudioMixerGroup& other) const = default;

    const std::shared_ptr<AudioMixer>& Mixer() const { return mixer; }
    int Index() const { return index; }
    const std::string& Name() const; ///< Empty for none.

private:
    std::shared_ptr<AudioMixer> mixer;
    int index = -1;
};

/// The engine's mixer: groups in a tree, each with a volume, a pitch and a low-pass, and parameters exposed by
/// name for code to drive ("musicVolume", "sfxLP", "globalPitch"). Every change glides over the next mixed frame,
/// so nothing clicks or zips. Loaded as a data asset, or built in code.
///
/// In a file: {"fields": {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
/// "exposedParameters": [{"name": "musicVolume", "group": "Music", "property": 0}]}}; a property is 0 for the
/// volume, 1 for the pitch and 2 for the low-pass cut-off.
class AudioMixer : public DataAsset
{
public:
    static void Describe(auto& fields)
    {
        fields("groups", &AudioMixer::groups);
        fields("exposedParameters", &AudioMixer::exposedParameters);
    }

    static constexpr float SilentDecibels = -80; ///< A volume at or below this is silence.
    static constexpr float LoudestDecibels = 20;
    static constexpr float HighestPitch = 10;

    AudioMixer();
    ~AudioMixer() override;

    /// Adds a group under the one its settings name. False, after an error, when the name is taken or the
    /// parent is unknown.
    bool AddGroup(MixerGroupSettings settings);
    bool AddGroup(std::string name, std::string parent = {});
    /// Lets code set one property of a group by name. False, after an error, when the name is taken or the
    /// group unknown.
    bool Expose(std::string parameter, std::string group, MixerProperty property);

    const std::vector<MixerGroupSettings>& Groups() const { return groups; }
    int FindGroup(std::string_view name) const; ///< Its index, or -1.

    /// Sets an exposed parameter, in decibels, as a ratio or in hertz as its property takes. False (with one
    /// warning for each name) when the mixer exposes no such parameter, and for a value that is not finite.
    bool SetFloat(std::string_view name, float value);
    /// The value the parameter stands at: as last set, or the group's own. False when it is not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    /// Returns a parameter to the group's own value. False when it is not exposed.
    bool ClearFloat(std::string_view name);

    // One frame's mixing, driven by the audio system: the sources add into their groups' buses between the
    // two calls, and `EndMix` adds the filtered, scaled roots into the output.
    void BeginMix(int frames, int sampleRate);
    /// A group's stereo frames for this mix; empty outside a mix.
    std::span<float> Bus(int group);
    /// The pitch ratio of a group and the groups above it.
    float Pitch(int group) const;
    void EndMix(std::span<float> output);

private:
    struct GroupState;

    const ExposedMixerParameter* FindParameter(std::string_view name) const;
    void WarnOnce(std::string_view name, std::string_view problem) const;
    void SyncState();
    void OrderGroups();

    std::vector<MixerGroupSettings> groups;
    std::vector<ExposedMixerParameter> exposedParameters;

    std::vector<GroupState> state;
    std::vector<int> order; ///< Group indices, parents before their children.
    mutable std::vector<std::string> warned;
    std::size_t syncedGroups = 0;
    std::size_t syncedParameters = 0;
    int mixFrames = 0;
    int mixSampleRate = 0;
};

/// A group field is saved as {"mixer": asset path, "group": name}; null for none, and for a group of a mixer
/// made in code, which has no path.
template <>
struct ValueTraits<AudioMixerGroup>
{
    static Data Save(const AudioMixerGroup& group, SaveContext&);
    static void Load(const Data& saved, AudioMixerGroup& group, LoadContext& context);
};

} // namespace Engine
