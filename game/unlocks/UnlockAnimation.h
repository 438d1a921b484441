#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

/// The unlock animation's two pictures: the unlocked item and its category. The gauge fills them in.
class UnlockAnimation : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("unlockedObjectImage", &UnlockAnimation::unlockedObjectImage);
        fields("unlockedCategoryImage", &UnlockAnimation::unlockedCategoryImage);
    }

    Engine::Ref<Engine::Image> unlockedObjectImage;
    Engine::Ref<Engine::Image> unlockedCategoryImage;
};

/// Plays the unlocking sound when the unlock animation's event calls `PlaySound`.
class AnimListener_UnlockAnimationSFX : public Engine::Behaviour // NOLINT(readability-identifier-naming)
{
public:
    static void Describe(auto& fields) { fields.Method("PlaySound", &AnimListener_UnlockAnimationSFX::PlaySound); }

    void PlaySound();
};
