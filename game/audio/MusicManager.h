#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/services/audio/AudioObject.h"

#include <vector>

class BikeController;
class PlayerController;
class ScoreDodge;
class ScoreInterLanes;
class SidewalkClimber;

/// The level music: one piece in layers that play all the time, locked to the base track's sample position, and
/// that come in or drop out on the music's own beat as the riding changes. It lives beside the persistent managers,
/// starts the layers once, and is handed each level's rider by the level's set-up.
///
/// A layer is never muted here directly while riding: its listened marker events are armed, and the layer mutes or
/// unmutes when the base track next posts a matching marker.
class MusicManager : public Engine::Behaviour
{
public:
    using AudioObject = Maldrek::Audio::AudioObject;

    static void Describe(auto& fields)
    {
        fields("musicVictories", &MusicManager::musicVictories);
        fields("musicBase", &MusicManager::musicBase);
        fields("musicDodgeOn", &MusicManager::musicDodgeOn);
        fields("sfxDodge", &MusicManager::sfxDodge);
        fields("musicInterlineOn", &MusicManager::musicInterlineOn);
        fields("musicInterlineOff", &MusicManager::musicInterlineOff);
        fields("musicSidewalkOn", &MusicManager::musicSidewalkOn);
        fields("musicNearMaxAngle", &MusicManager::musicNearMaxAngle);
        fields("musicNearMaxAngleVolumeCurve", &MusicManager::musicNearMaxAngleVolumeCurve);
        fields("jingleWin", &MusicManager::jingleWin);
        fields("jingleLoose", &MusicManager::jingleLoose);
    }

    std::vector<AudioObject> musicVictories; ///< Not used by the game's flow.
    AudioObject musicBase;                   ///< The time reference of every layer; it carries the markers.
    AudioObject musicDodgeOn;                ///< Comes in for a moment after a dodge.
    AudioObject sfxDodge;
    AudioObject musicInterlineOn;  ///< Riding between two vehicles.
    AudioObject musicInterlineOff; ///< Its counterpart for ordinary riding.
    AudioObject musicSidewalkOn;
    AudioObject musicNearMaxAngle; ///< Its volume follows the lean.
    /// The lean as a share of the bicycle's limit (0 to 1) to the volume of the lean layer.
    Engine::AnimationCurve musicNearMaxAngleVolumeCurve;
    AudioObject jingleWin;
    AudioObject jingleLoose;

    // The current level's rider, found at set-up; none between two levels.
    Engine::Ref<BikeController> bikeController;
    Engine::Ref<PlayerController> playerController;
    Engine::Ref<SidewalkClimber> sidewalkClimber;
    // The trick detectors between lanes and of dodges: `ScoreInterLanes` on the rider and the first `ScoreDodge`
    // of the scenes.
    Engine::Ref<ScoreInterLanes> scoreInterLanes;
    Engine::Ref<ScoreDodge> scoreDodge;
    bool interlaneOn = false; ///< Riding between two vehicles now.
    bool subscribed = false;  ///< The rider's events are subscribed.

    /// Takes the current level's rider and follows its events; called by the level's set-up for each level.
    void Initialize();

    void StartSidewalkMusic();
    void StopSidewalkMusic();
    void StartInterlineMusic();
    void StopInterlineMusic();
    void PlayDodgeMusic();

    void OnLevelLoose();
    void OnLevelRestart();
    void PlayVictoryMusic();

    /// Arms (or disarms) every listened event of `layer` of that type.
    static void EnableEvents(AudioObject& layer, AudioObject::EEventType type, bool enabled);

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ResetMusic();
    void SetNearMaxAngleVolume();
    void SynchroniseLayers();
    void PlayLayer(AudioObject& layer, bool muted);

    bool registered = false;
};
