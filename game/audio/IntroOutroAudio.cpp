/*
 * Moves three mixer parameters, two filters and one pitch, in answer to global game events. Each
 * move is a routine that writes an interpolated value once a frame and then the exact target.
 * Filter moves run between fixed end values and may overlap, while a pitch move starts from the
 * mixer's present pitch and replaces the one under way. Every write goes through Set, which does
 * nothing without a mixer.
 */
#include "game/audio/IntroOutroAudio.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/audio/AudioManager.h"

using Engine::Routine;
using Maldrek::Audio::AudioManager;
using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void IntroOutroAudio::OnComponentStarted()
{
    // The game opens muffled: the effects shut and the music dull, until a level starts.
    Set(sfxFilterParameter, closedSfxFilter);
    Set(musicFilterParameter, closedMusicFilter);

    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &IntroOutroAudio::OpenFilters});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &IntroOutroAudio::CloseFilters});
    // A loss has two handlers, one for the filters and one for the pitch. A win closes the filters
    // only and leaves the pitch alone.
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &IntroOutroAudio::GlobalPitchDown});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelWin, {this, &IntroOutroAudio::CloseFilters});
    // A restart raises the pitch only; the filters stay as they are until StartLevel.
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelRestart, {this, &IntroOutroAudio::GlobalPitchUp});
    registered = true;
}

void IntroOutroAudio::OnComponentDestroyed()
{
    // Without a completed start nothing was registered, so there is nothing to take back.
    if (!registered)
        return;
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &IntroOutroAudio::OpenFilters});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &IntroOutroAudio::CloseFilters});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &IntroOutroAudio::GlobalPitchDown});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelWin, {this, &IntroOutroAudio::CloseFilters});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelRestart, {this, &IntroOutroAudio::GlobalPitchUp});
    registered = false;
}

void IntroOutroAudio::Set(const char* parameter, float value)
{
    if (mainAudioMixer)
        mainAudioMixer->SetFloat(parameter, value);
}

float IntroOutroAudio::CurrentPitch() const
{
    // With no mixer the answer is 1, the normal pitch, which GlobalPitchUp also aims for.
    float pitch = 1;
    if (mainAudioMixer)
        mainAudioMixer->GetFloat(pitchParameter, pitch);
    return pitch;
}

// ---- The filters

void IntroOutroAudio::OpenFilters()
{
    StartRoutine(MoveFilters({closedSfxFilter, openedSfxFilter, closedMusicFilter, openedMusicFilter, openingDuration,
                              openingSfxCurve, openingMusicCurve}));
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(openingSfx, 0);
}

void IntroOutroAudio::CloseFilters()
{
    // An opening still under way goes on; both write each frame until one ends.
    StartRoutine(MoveFilters({openedSfxFilter, closedSfxFilter, openedMusicFilter, closedMusicFilter, closingDuration,
                              closingSfxCurve, closingMusicCurve}));
}

Routine IntroOutroAudio::MoveFilters(FilterMove move)
{
    float t = 0;
    // A duration of zero or less skips the loop, so the division below never meets zero and the
    // targets are set at once. With a duration of 0.5 and t at 0.25, progress is 0.5; if the curve
    // gives 0.5 there, music going from 22100 to 1000 is set to 11550.
    while (t < move.duration)
    {
        const float progress = t / move.duration;
        Set(sfxFilterParameter, Engine::Lerp(move.sfxFrom, move.sfxTo, move.sfxCurve.Evaluate(progress)));
        Set(musicFilterParameter, Engine::Lerp(move.musicFrom, move.musicTo, move.musicCurve.Evaluate(progress)));
        t += Engine::Time::DeltaTime();
        co_yield Engine::NextFrame();
    }
    // Progress stays below 1 inside the loop, so the exact end values have to be written here.
    Set(sfxFilterParameter, move.sfxTo);
    Set(musicFilterParameter, move.musicTo);
}

// ---- The pitch

void IntroOutroAudio::GlobalPitchDown()
{
    // The drop starts from the pitch of this moment, so that interrupting a rise makes no jump.
    // The older routine is stopped first, or both would write the same parameter each frame.
    const float current = CurrentPitch();
    if (pitchRoutine)
        StopRoutine(pitchRoutine);
    pitchRoutine = StartRoutine(MovePitch(current, pitchDownFloor, pitchDownDuration, pitchDownCurve));
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(closingSfx, 0);
}

void IntroOutroAudio::GlobalPitchUp()
{
    const float current = CurrentPitch();
    if (pitchRoutine)
        StopRoutine(pitchRoutine);
    // A restart halfway through a drop, say at 0.7, climbs from 0.7 to 1 and not from the floor.
    pitchRoutine = StartRoutine(MovePitch(current, 1, pitchUpDuration, pitchUpCurve));
}

Routine IntroOutroAudio::MovePitch(float from, float to, float duration, Engine::AnimationCurve curve)
{
    float t = 0;
    while (t < duration)
    {
        Set(pitchParameter, Engine::Lerp(from, to, curve.Evaluate(t / duration)));
        t += Engine::Time::DeltaTime();
        co_yield Engine::NextFrame();
    }
    Set(pitchParameter, to);
}
