#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/services/audio/AudioObject.h"

#include <memory>
#include <string>

/// The mixer's moves between the menus and the ride: the low-pass filters of the effects and the music open when a
/// level starts and close at its end, and a loss drops the pitch of everything, which a restart raises again. It
/// lives beside the persistent managers, so that its routines outlive the level scenes.
class IntroOutroAudio : public Engine::Behaviour
{
public:
    using AudioObject = Maldrek::Audio::AudioObject;

    static void Describe(auto& fields)
    {
        fields("mainAudioMixer", &IntroOutroAudio::mainAudioMixer);
        fields("openingSfx", &IntroOutroAudio::openingSfx);
        fields("closingSfx", &IntroOutroAudio::closingSfx);
        fields("openedSfxFilter", &IntroOutroAudio::openedSfxFilter);
        fields("openedMusicFilter", &IntroOutroAudio::openedMusicFilter);
        fields("openingDuration", &IntroOutroAudio::openingDuration);
        fields("openingSfxCurve", &IntroOutroAudio::openingSfxCurve);
        fields("openingMusicCurve", &IntroOutroAudio::openingMusicCurve);
        fields("closedSfxFilter", &IntroOutroAudio::closedSfxFilter);
        fields("closedMusicFilter", &IntroOutroAudio::closedMusicFilter);
        fields("closingDuration", &IntroOutroAudio::closingDuration);
        fields("closingSfxCurve", &IntroOutroAudio::closingSfxCurve);
        fields("closingMusicCurve", &IntroOutroAudio::closingMusicCurve);
        fields("pitchDownDuration", &IntroOutroAudio::pitchDownDuration);
        fields("pitchDownCurve", &IntroOutroAudio::pitchDownCurve);
        fields("pitchDownFloor", &IntroOutroAudio::pitchDownFloor);
        fields("pitchUpDuration", &IntroOutroAudio::pitchUpDuration);
        fields("pitchUpCurve", &IntroOutroAudio::pitchUpCurve);
    }

    static constexpr const char* sfxFilterParameter = "sfxLP";
    static constexpr const char* musicFilterParameter = "musicLP";
    static constexpr const char* pitchParameter = "globalPitch";

    std::shared_ptr<Engine::AudioMixer> mainAudioMixer;
    AudioObject openingSfx;                   ///< Played as the filters open.
    AudioObject closingSfx;                   ///< Played as the pitch drops.
    float openedSfxFilter = 22100;            ///< Hertz.
    float openedMusicFilter = 22100;          ///< Hertz.
    float openingDuration = 2;                ///< Seconds.
    Engine::AnimationCurve openingSfxCurve;   ///< Progress (0 to 1) over the opening's share of time.
    Engine::AnimationCurve openingMusicCurve; ///< Progress (0 to 1) over the opening's share of time.
    float closedSfxFilter = 0;                ///< Hertz.
    float closedMusicFilter = 1000;           ///< Hertz.
    float closingDuration = 0.5f;             ///< Seconds.
    Engine::AnimationCurve closingSfxCurve;
    Engine::AnimationCurve closingMusicCurve;
    float pitchDownDuration = 1; ///< Seconds.
    Engine::AnimationCurve pitchDownCurve;
    float pitchDownFloor = 0.4f;  ///< The pitch ratio that a loss reaches.
    float pitchUpDuration = 0.5f; ///< Seconds.
    Engine::AnimationCurve pitchUpCurve;
    Engine::RoutineHandle pitchRoutine; ///< The pitch's move under way, if any.

    void OpenFilters();
    void CloseFilters();
    void GlobalPitchDown();
    void GlobalPitchUp();

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

private:
    struct FilterMove
    {
        float sfxFrom = 0;
        float sfxTo = 0;
        float musicFrom = 0;
        float musicTo = 0;
        float duration = 0;
        Engine::AnimationCurve sfxCurve;
        Engine::AnimationCurve musicCurve;
    };

    Engine::Routine MoveFilters(FilterMove move);
    Engine::Routine MovePitch(float from, float to, float duration, Engine::AnimationCurve curve);
    void Set(const char* parameter, float value);
    float CurrentPitch() const;

    bool registered = false;
};
