/*
 * Runs a tree of mixer groups, each with a stereo bus that is filtered, scaled and added to its
 * parent's bus or to the output. SyncState turns the listed groups and exposed parameters into one
 * GroupState per group, at the same index, and OrderGroups sorts them parents first. A mix is
 * BeginMix, then sound added into the spans from Bus, then EndMix, which walks that order
 * backwards. SetFloat and ClearFloat change targets, which volume and cutoff glide to over the
 * next mix, while pitch applies from its start.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Assets.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/audio/Mixing.h"
#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine
{

namespace
{
// 20 dB is a factor of ten: 0 dB gives 1 and -20 dB gives 0.1. At or below the silent level the
// result is exactly 0, which MoveAtGain tests for.
float GainOf(float decibels)
{
    return decibels <= AudioMixer::SilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20);
}

float Clamped(MixerProperty property, float value)
{
    switch (property)
    {
    case MixerProperty::Volume:
        return std::min(value, AudioMixer::LoudestDecibels);
    case MixerProperty::Pitch:
        return std::clamp(value, 0.0f, AudioMixer::HighestPitch);
    case MixerProperty::LowPassCutoff:
        return std::max(value, 0.0f);
    }
    return value;
}

float SettingOf(const MixerGroupSettings& settings, MixerProperty property)
{
    switch (property)
    {
    case MixerProperty::Volume:
        return Clamped(property, settings.volume);
    case MixerProperty::Pitch:
        return Clamped(property, settings.pitch);
    case MixerProperty::LowPassCutoff:
        return Clamped(property, settings.cutoff);
    }
    return 0;
}

// Must cover each MixerProperty value, since Slot uses the value itself as an index into target.
constexpr std::size_t PropertyCount = 3;

std::size_t Slot(MixerProperty property)
{
    return static_cast<std::size_t>(property);
}

const std::string NoName;

/// Moves a bus into its destination at a gain that glides from one value to another across the frames, leaving the
/// bus silent for the next mix. False when it added nothing: a group held at silence.
bool MoveAtGain(std::span<float> bus, float* destination, float from, float to)
{
    const std::size_t frames = bus.size() / 2;
    float* source = bus.data();
    // With both ends at zero nothing is added, but the bus is still cleared, as the next mix
    // counts on.
    if (from == to && from == 0)
    {
        std::fill(bus.begin(), bus.end(), 0.0f);
        return false;
    }
    // The steps of a glide between equal gains are zero, so its gain is `from` exactly throughout.
    if (from == to && from == 1)
    {
        for (std::size_t i = 0; i < bus.size(); ++i)
        {
            destination[i] += source[i];
            source[i] = 0;
        }
        return true;
    }
    if (from == to)
    {
        for (std::size_t i = 0; i < bus.size(); ++i)
        {
            destination[i] += source[i] * from;
            source[i] = 0;
        }
        return true;
    }
    // The first frame already takes one step: from 0 to 1 over 4 frames gives 0.25, 0.5, 0.75, 1,
    // and the next mix carries on from 1.
    const float gainStep = (to - from) / static_cast<float>(frames);
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        // Counted from the start rather than summed, so that the glide ends on its target exactly.
        const float gain = from + gainStep * static_cast<float>(frame + 1);
        destination[2 * frame] += source[2 * frame] * gain;
        destination[2 * frame + 1] += source[2 * frame + 1] * gain;
        source[2 * frame] = 0;
        source[2 * frame + 1] = 0;
    }
    return true;
}
} // namespace

// What a group holds at run time beside its settings, which SetFloat leaves as they are so that
// ClearFloat can return to them.
struct AudioMixer::GroupState
{
    int parent = -1;
    // Whether EndMix filters the bus: asked for by the settings, or because a parameter exposes
    // the cutoff.
    bool lowPass = false;

    /// The values as set, by property, which the next mix glides to.
    std::array<float, PropertyCount> target{};

    // Where the next mix glides from.
    float gain = 1;
    float cutoff = 0; ///< Hertz.

    float pitchPath = 1; ///< This group's pitch times its parents'.
    LowPassFilter filter;
    std::vector<float> bus;
    bool sounded = false; ///< Something may have gone into the bus in this mix; otherwise it is all zeros.
};

// The mixer is stored only when the name is found, so a null mixer marks an empty group, and index
// is valid whenever mixer is set. The index is a position in the mixer's list, which must
// therefore keep its order.
AudioMixerGroup::AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, std::string_view name)
{
    if (!mixer)
        return;
    index = mixer->FindGroup(name);
    if (index >= 0)
        this->mixer = std::move(mixer);
}

const std::string& AudioMixerGroup::Name() const
{
    return mixer ? mixer->Groups()[static_cast<std::size_t>(index)].name : NoName;
}

AudioMixer::AudioMixer()
{
    Detail::Audio().mixers.push_back(this);
}

AudioMixer::~AudioMixer()
{
    std::erase(Detail::Audio().mixers, this);
}

// A parent has to be in the list already, so groups added this way come after their parents and
// cannot form a loop; a group naming itself as parent is refused too.
bool AudioMixer::AddGroup(MixerGroupSettings settings)
{
    if (FindGroup(settings.name) >= 0)
    {
        Console::Error(fmt::format("The mixer {} already has a group named {}", DisplayName(), settings.name));
        return false;
    }
    if (!settings.parent.empty() && FindGroup(settings.parent) < 0)
    {
        Console::Error(
            fmt::format("The mixer {} has no group {} to put {} under", DisplayName(), settings.parent, settings.name));
        return false;
    }
    groups.push_back(std::move(settings));
    SyncState();
    return true;
}

bool AudioMixer::AddGroup(std::string name, std::string parent)
{
    MixerGroupSettings settings;
    settings.name = std::move(name);
    settings.parent = std::move(parent);
    return AddGroup(std::move(settings));
}

bool AudioMixer::Expose(std::string parameter, std::string group, MixerProperty property)
{
    if (FindParameter(parameter))
    {
        Console::Error(fmt::format("The mixer {} already exposes a parameter named {}", DisplayName(), parameter));
        return false;
    }
    if (FindGroup(group) < 0)
    {
        Console::Error(fmt::format("The mixer {} has no group {} to expose {} on", DisplayName(), group, parameter));
        return false;
    }
    exposedParameters.push_back({std::move(parameter), std::move(group), property});
    SyncState();
    return true;
}

int AudioMixer::FindGroup(std::string_view name) const
{
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        if (groups[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

const ExposedMixerParameter* AudioMixer::FindParameter(std::string_view name) const
{
    for (const ExposedMixerParameter& parameter : exposedParameters)
    {
        if (parameter.name == name)
            return &parameter;
    }
    return nullptr;
}

// Remembers the name, not the problem: a second, different problem under the same name stays
// quiet. This keeps a SetFloat repeated every frame to one warning.
void AudioMixer::WarnOnce(std::string_view name, std::string_view problem) const
{
    if (std::find(warned.begin(), warned.end(), name) != warned.end())
        return;
    warned.emplace_back(name);
    Console::Warning(fmt::format("The mixer {} {}", DisplayName(), problem));
}

// Syncs first so that state has an entry for the group found. A parameter whose group is missing
// fails like an unknown one, and SyncState has then already warned under its name.
bool AudioMixer::SetFloat(std::string_view name, float value)
{
    SyncState();
    const ExposedMixerParameter* parameter = FindParameter(name);
    const int group = parameter ? FindGroup(parameter->group) : -1;
    if (group < 0)
    {
        WarnOnce(name, fmt::format("exposes no parameter \"{}\"", name));
        return false;
    }
    if (!std::isfinite(value))
    {
        Console::Warning(fmt::format("The mixer {} cannot set \"{}\" to {}", DisplayName(), name, value));
        return false;
    }
    GroupState& groupState = state[static_cast<std::size_t>(group)];
    groupState.target[Slot(parameter->property)] = Clamped(parameter->property, value);
    if (mixSampleRate == 0)
    {
        // Nothing has been heard yet, so there is nothing to glide from.
        groupState.gain = GainOf(groupState.target[Slot(MixerProperty::Volume)]);
        groupState.cutoff = groupState.target[Slot(MixerProperty::LowPassCutoff)];
    }
    return true;
}

// Being const, it does not sync, so a group that has no state yet answers with its limited
// setting, the value that SyncState would give it. On false, value is untouched.
bool AudioMixer::GetFloat(std::string_view name, float& value) const
{
    const ExposedMixerParameter* parameter = FindParameter(name);
    const int group = parameter ? FindGroup(parameter->group) : -1;
    if (group < 0)
        return false;
    const auto index = static_cast<std::size_t>(group);
    value = index < state.size() ? state[index].target[Slot(parameter->property)]
                                 : SettingOf(groups[index], parameter->property);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name)
{
    SyncState();
    const ExposedMixerParameter* parameter = FindParameter(name);
    const int group = parameter ? FindGroup(parameter->group) : -1;
    if (group < 0)
        return false;
    const auto index = static_cast<std::size_t>(group);
    state[index].target[Slot(parameter->property)] = SettingOf(groups[index], parameter->property);
    return true;
}

void AudioMixer::SyncState()
{
    // Only the lengths are compared, which costs little in each mix; an entry changed in place
    // does not start a sync.
    if (syncedGroups == groups.size() && syncedParameters == exposedParameters.size())
        return;
    syncedGroups = groups.size();
    syncedParameters = exposedParameters.size();

    const std::size_t known = state.size();
    state.resize(groups.size());
    // Groups already known keep their targets and glide positions; only new ones start from their
    // settings, with nothing to glide from.
    for (std::size_t i = known; i < groups.size(); ++i)
    {
        GroupState& group = state[i];
        for (const MixerProperty property : {MixerProperty::Volume, MixerProperty::Pitch, MixerProperty::LowPassCutoff})
            group.target[Slot(property)] = SettingOf(groups[i], property);
        group.gain = GainOf(group.target[Slot(MixerProperty::Volume)]);
        group.cutoff = group.target[Slot(MixerProperty::LowPassCutoff)];
    }

    // Parents are looked up afresh for all groups, as one may be listed after its child or arrive
    // later.
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        const std::string& parent = groups[i].parent;
        state[i].parent = parent.empty() ? -1 : FindGroup(parent);
        state[i].lowPass = groups[i].lowPass;
        if (!parent.empty() && state[i].parent < 0)
        {
            WarnOnce(groups[i].name,
                     fmt::format("has no group {} above {}; it feeds the output", parent, groups[i].name));
        }
    }
    for (const ExposedMixerParameter& parameter : exposedParameters)
    {
        const int group = FindGroup(parameter.group);
        if (group < 0)
        {
            WarnOnce(parameter.name, fmt::format("exposes \"{}\" on {}, which is not one of its groups", parameter.name,
                                                 parameter.group));
        }
        else if (parameter.property == MixerProperty::LowPassCutoff)
        {
            // Without this, a cutoff set by name would change nothing on a group whose settings
            // leave the filter off.
            state[static_cast<std::size_t>(group)].lowPass = true;
        }
    }
    OrderGroups();
}

void AudioMixer::OrderGroups()
{
    // Parents before children, by depth; a loop of parents is cut where it is found.
    const int count = static_cast<int>(groups.size());
    std::vector<int> depth(groups.size(), 0);
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        // A chain without a loop has fewer steps than there are groups, so more than count steps
        // proves a loop. With only A under B and B under A, A reaches 3 steps and is cut loose at
        // depth 0, and B then counts 1.
        int steps = 0;
        for (int at = state[i].parent; at >= 0 && steps <= count; at = state[static_cast<std::size_t>(at)].parent)
            ++steps;
        if (steps > count)
        {
            WarnOnce(groups[i].name,
                     fmt::format("has a loop of groups through {}; it feeds the output", groups[i].name));
            state[i].parent = -1;
            steps = 0;
        }
        depth[i] = steps;
    }
    order.resize(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b)
                     { return depth[static_cast<std::size_t>(a)] < depth[static_cast<std::size_t>(b)]; });
}

void AudioMixer::BeginMix(int frames, int sampleRate)
{
    SyncState();
    mixFrames = frames;
    mixSampleRate = sampleRate;
    const auto samples = 2 * static_cast<std::size_t>(frames);
    // Parents come first, so a parent's pitchPath is ready when its children multiply by it: a
    // parent at 0.5 and a child at 2 give 1.
    for (const int index : order)
    {
        GroupState& group = state[static_cast<std::size_t>(index)];
        // A mix that ended cleared the buses it used; one that never ended leaves them to clear here.
        if (group.sounded)
            std::fill(group.bus.begin(), group.bus.end(), 0.0f);
        group.sounded = false;
        if (group.bus.size() < samples)
            group.bus.resize(samples);
        const float above = group.parent >= 0 ? state[static_cast<std::size_t>(group.parent)].pitchPath : 1.0f;
        group.pitchPath = above * group.target[Slot(MixerProperty::Pitch)];
    }
}

// The caller adds interleaved stereo into the span, which BeginMix has sized. Asking for it marks
// the group as sounded, even if nothing gets written. Outside a mix, or for an unknown group, it
// is empty.
std::span<float> AudioMixer::Bus(int group)
{
    if (mixFrames == 0 || group < 0 || static_cast<std::size_t>(group) >= state.size())
        return {};
    GroupState& groupState = state[static_cast<std::size_t>(group)];
    groupState.sounded = true;
    return std::span<float>(groupState.bus).first(2 * static_cast<std::size_t>(mixFrames));
}

float AudioMixer::Pitch(int group) const
{
    if (group < 0 || static_cast<std::size_t>(group) >= state.size())
        return 1;
    return state[static_cast<std::size_t>(group)].pitchPath;
}

// Adds to the output without clearing it; output must hold two floats for each frame of the mix.
void AudioMixer::EndMix(std::span<float> output)
{
    if (mixFrames == 0)
        return;
    const std::size_t samples = 2 * static_cast<std::size_t>(mixFrames);
    // Children before parents: a bus has to receive everything below it before it is filtered and
    // passed on.
    for (auto index = order.rbegin(); index != order.rend(); ++index)
    {
        GroupState& group = state[static_cast<std::size_t>(*index)];
        const std::span<float> bus = std::span<float>(group.bus).first(samples);
        const float targetCutoff = group.target[Slot(MixerProperty::LowPassCutoff)];
        // A filter that still rings from earlier sound is heard though nothing more came in; a settled one fed
        // silence gives silence.
        if (group.lowPass && (group.sounded || !group.filter.IsSettled()))
        {
            group.filter.Process(bus, group.cutoff, targetCutoff, static_cast<float>(mixSampleRate));
            group.sounded = true;
        }
        // Moved on even for a quiet group, as the gain is below, so that sound starting later
        // begins at the current values rather than gliding from old ones.
        group.cutoff = targetCutoff;

        const float targetGain = GainOf(group.target[Slot(MixerProperty::Volume)]);
        if (group.sounded)
        {
            GroupState* parent = group.parent >= 0 ? &state[static_cast<std::size_t>(group.parent)] : nullptr;
            float* destination = parent ? parent->bus.data() : output.data();
            if (MoveAtGain(bus, destination, group.gain, targetGain) && parent)
                parent->sounded = true;
            group.sounded = false;
        }
        group.gain = targetGain;
    }
    // Closes the mix: until the next BeginMix, Bus gives empty spans and another EndMix does
    // nothing.
    mixFrames = 0;
}

Data ValueTraits<AudioMixerGroup>::Save(const AudioMixerGroup& group, SaveContext&)
{
    // A mixer without a path could not be found again on load, so its group is saved as null, like
    // an empty one.
    if (!group || group.Mixer()->AssetPath().empty())
        return Data();
    Data saved = Data::MakeObject();
    saved.Set("mixer", Data(group.Mixer()->AssetPath()));
    saved.Set("group", Data(group.Name()));
    return saved;
}

void ValueTraits<AudioMixerGroup>::Load(const Data& saved, AudioMixerGroup& group, LoadContext& context)
{
    // Emptied first, so that null and each failure below leave no group rather than the former
    // one.
    group = {};
    if (saved.IsNull() || !Detail::ExpectKind(saved, Data::Kind::Object, context))
        return;
    const std::string& path = saved["mixer"].AsString();
    const std::string& name = saved["group"].AsString();
    auto mixer = Assets::Load<AudioMixer>(path);
    if (!mixer)
    {
        context.Error("refers to the mixer " + path + ", which cannot be loaded");
        return;
    }
    group = AudioMixerGroup(std::move(mixer), name);
    if (!group)
        context.Error("refers to the group " + name + ", which the mixer " + path + " does not have");
}

} // namespace Engine
