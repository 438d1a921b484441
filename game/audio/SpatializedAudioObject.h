#pragma once

#include "engine/scene/Component.h"
#include "framework/services/audio/AudioObject.h"

/// A sound of the scenery that plays from where its object stands, from the object's start.
class SpatializedAudioObject : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("audioObject", &SpatializedAudioObject::audioObject); }

    Maldrek::Audio::AudioObject audioObject;

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;
};

/// Marks an object as carrying sound settings; it does nothing.
class SoundMeta : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}
};
