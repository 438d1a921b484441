#include "content/audio/GameSound.h"

#include "content/audio/Effects.h"
#include "content/audio/Music.h"
#include "content/export/SoundFile.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/audio/WaveFileMeta.h"
#include "game/audio/AudioCar.h"
#include "game/audio/AudioPlayerBike.h"
#include "game/audio/AudioPlayerCollisions.h"
#include "game/audio/AudioUiEvent.h"
#include "game/audio/IntroOutroAudio.h"
#include "game/audio/MusicManager.h"
#include "game/rider/SidewalkClimber.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Content
{

namespace
{
using Maldrek::Audio::AudioObject;
using Maldrek::Audio::ListenedAudioEvent;
using EventType = AudioObject::EEventType;

constexpr const char* MixerPath = "audio/GameMixer";
constexpr int Variants = 3;

// The mixer's groups. The volumes are the settings' switches and the advertisement mute; the filters are on the
// layers and the world's sounds only, so that the jingles, the sweeps, the town and the interface stay clear while
// the level's start and end muffle the rest.
constexpr const char* Master = "Master";
constexpr const char* Music = "Music";
constexpr const char* Layers = "Layers";
constexpr const char* Jingles = "Jingles";
constexpr const char* Sfx = "Sfx";
constexpr const char* World = "World";
constexpr const char* Sweeps = "Sweeps";
constexpr const char* Town = "Town";
constexpr const char* Ui = "Ui";

std::shared_ptr<Engine::AudioMixer> Mixer()
{
    return Engine::Assets::Load<Engine::AudioMixer>(MixerPath);
}

void WriteMixer()
{
    Engine::AudioMixer mixer;
    mixer.AddGroup(Master);
    mixer.AddGroup(Music, Master);
    mixer.AddGroup(Layers, Music);
    mixer.AddGroup(Jingles, Music);
    mixer.AddGroup(Sfx, Master);
    mixer.AddGroup(World, Sfx);
    mixer.AddGroup(Sweeps, Sfx);
    mixer.AddGroup(Town, Sfx);
    mixer.AddGroup(Ui, Master);
    mixer.Expose("masterVolume", Master, Engine::MixerProperty::Volume);
    mixer.Expose("globalPitch", Master, Engine::MixerProperty::Pitch);
    mixer.Expose("musicVolume", Music, Engine::MixerProperty::Volume);
    mixer.Expose("musicLP", Layers, Engine::MixerProperty::LowPassCutoff);
    mixer.Expose("sfxVolume", Sfx, Engine::MixerProperty::Volume);
    mixer.Expose("sfxLP", World, Engine::MixerProperty::LowPassCutoff);
    mixer.Expose("uiVolume", Ui, Engine::MixerProperty::Volume);
    Engine::Assets::SaveData(mixer, MixerPath);
}

namespace Path = MusicPath;

/// An effect written under "sounds/effects/", in `Variants` takes when it has them.
struct Effect
{
    const char* name;
    std::function<Sound(int)> make;
    bool varied = true;

    std::string PathOf(int variant) const
    {
        return std::string("sounds/effects/") + name + (varied ? std::to_string(variant + 1) : "");
    }
    int Count() const { return varied ? Variants : 1; }
};

const std::vector<Effect>& EffectList()
{
    using namespace Effects;
    static const std::vector<Effect> effects{
        {"Town", [](int) { return TownAmbience(); }, false},
        {"Click", &MenuClick},
        {"PanelEnter", [](int) { return PanelEnter(); }, false},
        {"PanelLeave", [](int) { return PanelLeave(); }, false},
        {"UnlockGauge", [](int) { return UnlockGauge(); }, false},
        {"Unlocking", [](int) { return Unlocking(); }, false},
        {"Dodge", &Dodge},
        {"Opening", [](int) { return OpeningSweep(); }, false},
        {"Closing", [](int) { return ClosingSweep(); }, false},
        {"WheelFront", [](int) { return WheelFront(); }, false},
        {"WheelBack", [](int) { return WheelBack(); }, false},
        {"KerbUp", &KerbUp},
        {"KerbDown", &KerbDown},
        {"HitBuilding", &HitBuilding},
        {"HitCarHard", &HitCarHard},
        {"HonkLong", &HonkLong},
        {"HitCarSoft", &HitCarSoft},
        {"HonkShort", &HonkShort},
        {"HitGround", &HitGround},
        {"HitPasserBy", &HitPasserBy},
        {"HitPole", &HitPole},
        {"HitPushable", &HitPushable},
        {"HitFixed", &HitFixed},
        {"CarEngine", &CarEngine},
        {"CarBrake", &CarBrake},
    };
    return effects;
}

const Effect& EffectNamed(std::string_view name)
{
    for (const Effect& effect : EffectList())
        if (effect.name == name)
            return effect;
    Engine::Console::Error("No such effect: " + std::string(name));
    return EffectList().front();
}

// ---- The definitions

struct Settings
{
    const char* group = World;
    Engine::Vector2 volume{1, 1};
    Engine::Vector2 pitch{1, 1};
    bool loop = false;
};

AudioObject Define(const std::vector<std::string>& clips, const Settings& settings)
{
    AudioObject sound;
    for (const std::string& path : clips)
        if (auto clip = Engine::Assets::Load<Engine::AudioClip>(path))
            sound.audioClips.push_back(clip);
    sound.mixerGroup = Engine::AudioMixerGroup(Mixer(), settings.group);
    sound.volume = settings.volume;
    sound.pitch = settings.pitch;
    sound.loop = settings.loop;
    return sound;
}

AudioObject DefineEffect(std::string_view name, const Settings& settings)
{
    const Effect& effect = EffectNamed(name);
    std::vector<std::string> clips;
    clips.reserve(static_cast<std::size_t>(effect.Count()));
    for (int variant = 0; variant < effect.Count(); ++variant)
        clips.push_back(effect.PathOf(variant));
    return Define(clips, settings);
}

/// Positional: heard from the object it is attached to, fading over distance, shifted by motion.
AudioObject Placed(AudioObject sound, float nearest, float farthest)
{
    sound.playIn3D = true;
    sound.spatialBlend = 1;
    sound.minDistance = nearest;
    sound.maxDistance = farthest;
    sound.dopplerLevel = 1;
    return sound;
}

/// A listened event that waits, switched off, until the music manager arms it.
ListenedAudioEvent Listen(const char* marker, EventType type, int required = 1)
{
    ListenedAudioEvent event;
    event.markerName = marker;
    event.numberOfEventRequired = required;
    // Counted whether the layer is muted or not, so that an armed event is always used up at its marker and never
    // waits to fire later on its own.
    event.ignoreIfMuted = false;
    event.listeningEnabled = false;
    event.overrideEventType = true;
    event.eventType = type;
    return event;
}

/// A layer of the music: looping in the layers' group; it comes in and drops out on the next beat.
AudioObject Layer(const char* path)
{
    AudioObject layer = Define({path}, {.group = Layers, .loop = true});
    layer.listenedAudioEvents.push_back(Listen("Beat", EventType::Unmute));
    layer.listenedAudioEvents.push_back(Listen("Beat", EventType::Mute));
    return layer;
}

/// The base track's markers, as the sound tools see them: read back from the cue points of its file.
void ReadMarkers(AudioObject& base, const char* path)
{
    const Maldrek::Audio::WaveFileMeta file(Engine::Assets::DataFolder() / (std::string(path) + ".wav"));
    for (int index = 0; index < file.MarkerCount(); ++index)
    {
        if (auto marker = file.GetMarker(index))
        {
            marker->Initialize();
            base.markers.push_back(*marker);
        }
    }
    base.useMarkers = !base.markers.empty();
}

Engine::AnimationCurve EaseIn()
{
    return Engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}});
}

Engine::AnimationCurve EaseOut()
{
    return Engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
}
} // namespace

void MakeGameSounds()
{
    WriteMixer();

    const MusicLayers music = ComposeMusic();
    // The layers play at the base's sample positions, so they all keep the rate that its hats need.
    WriteSound(Path::Base, music.base, MusicCues(), StoredSampleRate);
    WriteSound(Path::InterlineOff, music.interlineOff, {}, StoredSampleRate);
    WriteSound(Path::InterlineOn, music.interlineOn, {}, StoredSampleRate);
    WriteSound(Path::Sidewalk, music.sidewalk, {}, StoredSampleRate);
    WriteSound(Path::NearMaxAngle, music.nearMaxAngle, {}, StoredSampleRate);
    WriteSound(Path::Dodge, music.dodge, {}, StoredSampleRate);
    const Sound win = WinJingle();
    WriteSound(Path::WinJingle, win, {}, FittedSampleRate(win));
    const Sound lose = LoseJingle();
    WriteSound(Path::LoseJingle, lose, {}, FittedSampleRate(lose));

    for (const Effect& effect : EffectList())
    {
        for (int variant = 0; variant < effect.Count(); ++variant)
        {
            const Sound made = effect.make(variant);
            WriteSound(effect.PathOf(variant), made, {}, FittedSampleRate(made));
        }
    }
}

void PlaceGameSound(Engine::SceneObject& managers)
{
    const std::shared_ptr<Engine::AudioMixer> mixer = Mixer();

    auto* audio = managers.GetComponent<Maldrek::Audio::AudioManager>();
    if (!audio)
        audio = &managers.AddComponent<Maldrek::Audio::AudioManager>();
    audio->mainAudioMixer = mixer;
    audio->townAmbiance = DefineEffect("Town", {.group = Town, .loop = true});
    audio->menuClick = DefineEffect("Click", {.group = Ui, .volume = {0.9f, 1}, .pitch = {0.97f, 1.03f}});
    audio->panelEnter = DefineEffect("PanelEnter", {.group = Ui});
    audio->panelLeave = DefineEffect("PanelLeave", {.group = Ui});
    audio->unlockGauge = DefineEffect("UnlockGauge", {.group = Ui});
    audio->unlocking = DefineEffect("Unlocking", {.group = Ui});

    // Beside the managers, so that they outlive the level scenes as the managers do: the layers would otherwise
    // start again with every level, and a pitch raised by a routine of a level scene would stay down after a restart.
    Engine::SceneObject& sound = Engine::SceneObject::Create("Music", &managers);

    auto& music = sound.AddComponent<MusicManager>();
    music.musicBase = Define({Path::Base}, {.group = Layers, .loop = true});
    ReadMarkers(music.musicBase, Path::Base);
    music.musicInterlineOff = Layer(Path::InterlineOff);
    music.musicInterlineOn = Layer(Path::InterlineOn);
    music.musicSidewalkOn = Layer(Path::Sidewalk);
    music.musicNearMaxAngle = Define({Path::NearMaxAngle}, {.group = Layers, .loop = true});
    // The lean layer creeps in past half the bicycle's limit and is full just before it.
    music.musicNearMaxAngleVolumeCurve = Engine::AnimationCurve::EaseInOut(0.45f, 0, 0.9f, 1);
    // The dodge's fill comes in on the next beat and stops at the second bar line after it: one to two bars.
    music.musicDodgeOn = Define({Path::Dodge}, {.group = Layers, .loop = true});
    music.musicDodgeOn.listenedAudioEvents.push_back(Listen("Beat", EventType::Unmute));
    music.musicDodgeOn.listenedAudioEvents.push_back(Listen("Bar", EventType::Mute, 2));
    music.sfxDodge = DefineEffect("Dodge", {.group = World, .volume = {0.85f, 1}, .pitch = {0.95f, 1.05f}});
    music.jingleWin = Define({Path::WinJingle}, {.group = Jingles});
    music.jingleLoose = Define({Path::LoseJingle}, {.group = Jingles});

    auto& filters = sound.AddComponent<IntroOutroAudio>();
    filters.mainAudioMixer = mixer;
    filters.openingSfx = DefineEffect("Opening", {.group = Sweeps});
    filters.closingSfx = DefineEffect("Closing", {.group = Sweeps});
    // A cut-off moves by the ear in octaves: an opening starts slowly from the bottom, a closing falls fast.
    filters.openingSfxCurve = EaseIn();
    filters.openingMusicCurve = EaseIn();
    filters.closingSfxCurve = EaseOut();
    filters.closingMusicCurve = EaseOut();
    filters.pitchDownCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    filters.pitchUpCurve = EaseOut();
}

void AddRiderSounds(Engine::SceneObject& rider, Engine::SceneObject& bicycle)
{
    auto& bike = bicycle.AddComponent<AudioPlayerBike>();
    bike.sidewalkClimber = rider.GetComponent<SidewalkClimber>();
    bike.sidewalkIn = DefineEffect("KerbUp", {.volume = {0.85f, 1}, .pitch = {0.95f, 1.05f}});
    bike.sidewalkOut = DefineEffect("KerbDown", {.volume = {0.85f, 1}, .pitch = {0.95f, 1.05f}});
    bike.spinningWheelFront = DefineEffect("WheelFront", {.loop = true});
    bike.spinningWheelBack = DefineEffect("WheelBack", {.loop = true});

    auto& crashes = rider.AddComponent<AudioPlayerCollisions>();
    const Settings hit{.volume = {0.9f, 1}, .pitch = {0.94f, 1.06f}};
    crashes.collisionsBuildings = DefineEffect("HitBuilding", hit);
    crashes.collisionsCarHardImpact = DefineEffect("HitCarHard", hit);
    crashes.collisionsCarSoftImpact = DefineEffect("HitCarSoft", hit);
    crashes.collisionsCarHardHonk = Placed(DefineEffect("HonkLong", {.pitch = {0.97f, 1.03f}}), 4, 40);
    crashes.collisionsCarSoftHonk = Placed(DefineEffect("HonkShort", {.pitch = {0.97f, 1.03f}}), 4, 40);
    crashes.collisionsGround = DefineEffect("HitGround", hit);
    crashes.collisionsPasserBy = DefineEffect("HitPasserBy", hit);
    crashes.collisionsPoles = DefineEffect("HitPole", hit);
    crashes.collisionsSidewalkPushableObstacles = DefineEffect("HitPushable", hit);
    crashes.collisionsSidewalkFixedObstacles = DefineEffect("HitFixed", hit);
}

void AddCarSounds(Engine::SceneObject& car)
{
    auto& sounds = car.AddComponent<AudioCar>();
    sounds.carEngine =
        Placed(DefineEffect("CarEngine", {.volume = {0.6f, 0.8f}, .pitch = {0.9f, 1.1f}, .loop = true}), 2, 25);
    sounds.carBrake = Placed(DefineEffect("CarBrake", {.volume = {0.8f, 1}, .pitch = {0.95f, 1.05f}}), 3, 30);
}

void AddClickSound(Engine::SceneObject& button)
{
    button.AddComponent<AudioUiEvent_Click>();
}

} // namespace Content
