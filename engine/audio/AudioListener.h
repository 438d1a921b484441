#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

/// The ears of the world, usually on the camera: positional sounds are panned, attenuated and Doppler-shifted
/// as heard from its object. With several, the first enabled one hears; with none, the world's origin does.
class AudioListener : public Component
{
public:
    static void Describe(auto&) {}

    ~AudioListener() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
