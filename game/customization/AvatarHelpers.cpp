/*
 * Finds the active avatars and riders in the loaded scenes and passes one request on to each of
 * them. Nothing is kept between calls: each call searches the scenes afresh.
 */
#include "game/customization/AvatarHelpers.h"

#include "engine/scene/Scenes.h"
#include "game/customization/BikeAvatar.h"
#include "game/customization/CharacterAvatar.h"
#include "game/rider/PlayerController.h"

namespace
{
// Gives plain pointers that own nothing, so use them at once and do not store them. The list is
// empty when none is active.
template <typename T>
std::vector<T*> ActiveOnes()
{
    std::vector<T*> active;
    for (T* component : Engine::Scenes::FindObjectsOfType<T>())
        if (component->IsActiveAndEnabled())
            active.push_back(component);
    return active;
}
} // namespace

std::vector<BikeAvatar*> AvatarHelpers::ActiveBikeAvatars()
{
    return ActiveOnes<BikeAvatar>();
}

std::vector<CharacterAvatar*> AvatarHelpers::ActiveCharacterAvatars()
{
    return ActiveOnes<CharacterAvatar>();
}

void AvatarHelpers::ClearPreview()
{
    for (BikeAvatar* avatar : ActiveBikeAvatars())
        avatar->ClearPreviews();
}

void AvatarHelpers::ClearCharacterPreview()
{
    for (CharacterAvatar* avatar : ActiveCharacterAvatars())
        avatar->ClearPreviews();
}

void AvatarHelpers::RefreshCharacterController()
{
    for (PlayerController* rider : ActiveOnes<PlayerController>())
        rider->ApplyHandPosition();
}
