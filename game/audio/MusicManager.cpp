/*
 * Keeps the music layers running in step and decides which of them are heard. Starting the
 * component plays the layers and registers for the game's events; Initialize then ties the music
 * to the current level's rider. The rider's events do not mute or unmute anything themselves but
 * arm one direction of a layer and disarm the other. Each frame sets the volumes that follow the
 * lean and the grace time, then brings the layers back to the base track's position. A loss cuts
 * the rider's events until the next Initialize.
 */
#include "game/audio/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/flow/IGameManager.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerController.h"
#include "game/rider/SidewalkClimber.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreInterLanes.h"

#include <cmath>

using Maldrek::Audio::AudioManager;
using Maldrek::Game::GlobalGameEvents;
using Maldrek::Helper::SceneObjectHelper;
namespace GameEvent = Maldrek::Game::GlobalEvent;
using EventType = Maldrek::Audio::AudioObject::EEventType;

namespace
{
// Gives the first source of the sound that is still there, or null when it has none, as with a
// layer that was never played. Every caller has to check for null.
Engine::AudioSource* FirstSource(const Maldrek::Audio::AudioObject& sound)
{
    for (const auto& source : sound.sources)
        if (source)
            return source.Get();
    return nullptr;
}

void MuteFirst(const Maldrek::Audio::AudioObject& sound, bool muted)
{
    if (Engine::AudioSource* source = FirstSource(sound))
        source->mute = muted;
}

// The level is looked up at each call and not kept, so the answer is null whenever there is no
// game manager or it has no level.
Level* CurrentLevel()
{
    auto* game = Maldrek::IGameManager::CastInstance<GameManager>();
    return game ? game->CurrentLevel() : nullptr;
}
} // namespace

// ---- Life

void MusicManager::OnComponentStarted()
{
    // The layers start together from the first sample and loop for the whole run; the levels only re-arm them.
    PlayLayer(musicBase, false);
    PlayLayer(musicInterlineOff, false);
    PlayLayer(musicInterlineOn, true);
    PlayLayer(musicSidewalkOn, true);
    PlayLayer(musicNearMaxAngle, false);
    // The dodge layer starts muted with the others: a layer that plays nothing cannot answer its armed events.
    PlayLayer(musicDodgeOn, true);
    // Unlike the muted layers, the lean layer is held back by its volume: with no bicycle known
    // yet, this sets it to 0.
    SetNearMaxAngleVolume();

    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &MusicManager::OnLevelLoose});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLoaded, {this, &MusicManager::OnLevelRestart});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelWin, {this, &MusicManager::PlayVictoryMusic});
    registered = true;
}

void MusicManager::OnComponentDestroyed()
{
    if (!registered)
        return;
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &MusicManager::OnLevelLoose});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLoaded, {this, &MusicManager::OnLevelRestart});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelWin, {this, &MusicManager::PlayVictoryMusic});
    registered = false;
}

void MusicManager::PlayLayer(AudioObject& layer, bool muted)
{
    AudioManager* audio = AudioManager::Instance();
    // A layer without clips is skipped and gets no source from here; the FirstSource checks
    // elsewhere cover that case.
    if (!audio || layer.audioClips.empty())
        return;
    // The source is muted after it starts, not left stopped, so that it keeps running in time and
    // can come in mid-piece.
    if (Engine::Ref<Engine::AudioSource> source = audio->PlaySound(layer, 0); source && muted)
        source->mute = true;
}

// ---- Levels

void MusicManager::Initialize()
{
    // This has to come before the references are cleared, because Unsubscribe finds the old
    // rider's events through them. Done later, it would find nothing and the old handlers would
    // stay attached.
    if (subscribed)
        Unsubscribe();

    bikeController = nullptr;
    playerController = nullptr;
    sidewalkClimber = nullptr;
    scoreInterLanes = nullptr;
    scoreDodge = nullptr;
    if (Level* level = CurrentLevel())
    {
        bikeController = level->bikeController;
        playerController = level->playerController;
    }
    // The first two are looked up on the rider's own object, while the dodge detector is searched
    // for by type. Whatever is not found stays null, and Subscribe passes over it.
    if (playerController)
    {
        sidewalkClimber = playerController->Owner().GetComponent<SidewalkClimber>();
        scoreInterLanes = playerController->Owner().GetComponent<ScoreInterLanes>();
        scoreDodge = SceneObjectHelper::FindObjectOfType<ScoreDodge>();
    }

    // A level always begins in ordinary riding, whatever the last one ended in: a level that ended between two
    // vehicles would otherwise carry that layer, and the grace time's volume, into this one.
    interlaneOn = false;
    // Only the two armings that lead into the between-lanes state are cleared. Left armed from the
    // last level, they would undo the mute states set below at the next matching marker.
    EnableEvents(musicInterlineOn, EventType::Unmute, false);
    EnableEvents(musicInterlineOff, EventType::Mute, false);
    MuteFirst(musicInterlineOn, true);
    if (Engine::AudioSource* on = FirstSource(musicInterlineOn))
        on->volume = 1;
    MuteFirst(musicInterlineOff, false);
    MuteFirst(musicSidewalkOn, true);
    if (Engine::AudioSource* lean = FirstSource(musicNearMaxAngle))
        lean->volume = 0;

    Subscribe();
}

void MusicManager::Subscribe()
{
    if (sidewalkClimber)
    {
        sidewalkClimber->OnSidewalkEnter += {this, &MusicManager::StartSidewalkMusic};
        sidewalkClimber->OnSidewalkExit += {this, &MusicManager::StopSidewalkMusic};
    }
    if (scoreInterLanes)
    {
        scoreInterLanes->OnInterlaneStart += {this, &MusicManager::StartInterlineMusic};
        scoreInterLanes->OnInterLaneStop += {this, &MusicManager::StopInterlineMusic};
    }
    if (scoreDodge)
        scoreDodge->OnDodge += {this, &MusicManager::PlayDodgeMusic};
    // Set even when no detector was found. That does no harm, since Unsubscribe checks each
    // reference again.
    subscribed = true;
}

void MusicManager::Unsubscribe()
{
    // A rider that went with its level took its events along.
    if (sidewalkClimber)
    {
        sidewalkClimber->OnSidewalkEnter -= {this, &MusicManager::StartSidewalkMusic};
        sidewalkClimber->OnSidewalkExit -= {this, &MusicManager::StopSidewalkMusic};
    }
    if (scoreInterLanes)
    {
        scoreInterLanes->OnInterlaneStart -= {this, &MusicManager::StartInterlineMusic};
        scoreInterLanes->OnInterLaneStop -= {this, &MusicManager::StopInterlineMusic};
    }
    if (scoreDodge)
        scoreDodge->OnDodge -= {this, &MusicManager::PlayDodgeMusic};
    subscribed = false;
}

// ---- The rider's events

void MusicManager::EnableEvents(AudioObject& layer, AudioObject::EEventType type, bool enabled)
{
    // A layer may listen to several events of one type, so the loop does not stop at the first
    // match. Events of other types keep their state, which is why callers disarm the opposite type
    // in a second call.
    for (auto& event : layer.listenedAudioEvents)
        if (event.eventType == type)
            event.listeningEnabled = enabled;
}

void MusicManager::StartSidewalkMusic()
{
    EnableEvents(musicSidewalkOn, EventType::Unmute, true);
    EnableEvents(musicSidewalkOn, EventType::Mute, false);
}

void MusicManager::StopSidewalkMusic()
{
    EnableEvents(musicSidewalkOn, EventType::Mute, true);
    EnableEvents(musicSidewalkOn, EventType::Unmute, false);
}

// The between-lanes switches replace an arming of the other way, as the sidewalk's do: with both ways armed, the
// next marker would fire both, and the layers would end in whichever state their order gives.
void MusicManager::StartInterlineMusic()
{
    // The flag changes at once, while the layers wait for their markers. From the next frame on,
    // OnFrame therefore sets the layer's volume, even before it is unmuted.
    interlaneOn = true;
    EnableEvents(musicInterlineOn, EventType::Unmute, true);
    EnableEvents(musicInterlineOn, EventType::Mute, false);
    EnableEvents(musicInterlineOff, EventType::Mute, true);
    EnableEvents(musicInterlineOff, EventType::Unmute, false);
}

void MusicManager::StopInterlineMusic()
{
    interlaneOn = false;
    EnableEvents(musicInterlineOn, EventType::Mute, true);
    EnableEvents(musicInterlineOn, EventType::Unmute, false);
    EnableEvents(musicInterlineOff, EventType::Unmute, true);
    EnableEvents(musicInterlineOff, EventType::Mute, false);
}

void MusicManager::PlayDodgeMusic()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(sfxDodge, 0);
    // Every event of the dodge layer is armed, whatever its type, where the other layers arm one
    // direction and disarm the other.
    for (auto& event : musicDodgeOn.listenedAudioEvents)
        event.listeningEnabled = true;
}

// ---- The game's flow

void MusicManager::ResetMusic()
{
    // The lean volume drops at once, but the two calls below only arm the return to ordinary
    // riding, so those layers change at the next matching marker.
    if (Engine::AudioSource* lean = FirstSource(musicNearMaxAngle))
        lean->volume = 0;
    StopInterlineMusic();
    StopSidewalkMusic();
}

void MusicManager::OnLevelRestart()
{
    ResetMusic();
}

void MusicManager::OnLevelLoose()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(jingleLoose, 0);
    // The rider's events are cut before the reset, so that a late one from the lost ride cannot
    // arm a layer again afterwards.
    Unsubscribe();
    ResetMusic();
}

void MusicManager::PlayVictoryMusic()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(jingleWin, 0);
}

// ---- Each frame

void MusicManager::OnFrame()
{
    Level* level = CurrentLevel();
    if (!level)
        return;

    // After a loss the lean is no longer followed; otherwise the next frame would overwrite the 0
    // that ResetMusic has just set.
    if (level->currentLevelState != Level::e_levelState::Lost)
        SetNearMaxAngleVolume();
    if (interlaneOn && scoreInterLanes)
    {
        // The between-lanes layer fades as the grace time after the vehicles runs out.
        if (Engine::AudioSource* on = FirstSource(musicInterlineOn))
            on->volume = 1 - scoreInterLanes->GetInterlaneToleranceSpent();
    }
    SynchroniseLayers();
}

void MusicManager::SetNearMaxAngleVolume()
{
    Engine::AudioSource* lean = FirstSource(musicNearMaxAngle);
    if (!lean)
        return;
    // A limit of 0 would make the division below meaningless, so it is treated like having no
    // bicycle: the layer is silent.
    if (!bikeController || bikeController->maxLateralAngle == 0)
    {
        lean->volume = 0;
        return;
    }
    // The sign is dropped, so both sides sound alike: an angle of -15 against a limit of 30 gives
    // 0.5. The ratio is not clamped here, so a lean beyond the limit reaches the curve as more
    // than 1.
    const float ratio = std::abs(bikeController->currentAngle / bikeController->maxLateralAngle);
    lean->volume = musicNearMaxAngleVolumeCurve.Evaluate(ratio);
}

void MusicManager::SynchroniseLayers()
{
    const Engine::AudioSource* base = FirstSource(musicBase);
    if (!base)
        return;
    // The position is read once, so all layers are compared with the same number. With the base at
    // 48000, a layer at 47900 is moved to 48000 and one already there is left alone. Muted layers
    // are moved too, so that they come in at the right place.
    const std::int64_t position = base->TimeSamples();
    for (const AudioObject* layer :
         {&musicNearMaxAngle, &musicSidewalkOn, &musicInterlineOn, &musicInterlineOff, &musicDodgeOn})
        if (Engine::AudioSource* source = FirstSource(*layer); source && source->TimeSamples() != position)
            source->SetTimeSamples(position);
}
