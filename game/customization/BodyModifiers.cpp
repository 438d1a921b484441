/*
 * Applies body changes to the active riders and answers whether one of them has a given change.
 * ApplyObject goes through the avatar's SetModifier, which calls back the Apply override that sets
 * the body type or a colour.
 */
#include "game/customization/BodyModifiers.h"

#include "game/customization/AvatarHelpers.h"
#include "game/customization/CharacterAvatar.h"

#include <algorithm>

void BodyModifier::ApplyObject()
{
    const auto self = std::static_pointer_cast<BodyModifier>(shared_from_this());
    CharacterAvatar* last = nullptr;
    for (CharacterAvatar* avatar : AvatarHelpers::ActiveCharacterAvatars())
    {
        avatar->SetModifier(self);
        last = avatar;
    }
    // Saved once, after the loop; without an active avatar there is nothing to save.
    if (last)
        last->SaveData();
}

bool BodyModifier::IsEquipped() const
{
    // Kept in a local so that begin and end come from the same list.
    const auto avatars = AvatarHelpers::ActiveCharacterAvatars();
    return std::any_of(avatars.begin(), avatars.end(),
                       [this](const CharacterAvatar* avatar) { return avatar->IsEquipped(this); });
}

void BodyTypeModifier::Apply(CharacterAvatar& avatar)
{
    avatar.SetBodyType(bodyType);
}

void SkinColorModifier::Apply(CharacterAvatar& avatar)
{
    avatar.SetSkinColor(skinColor);
}

void EyeColorModifier::Apply(CharacterAvatar& avatar)
{
    avatar.SetEyeColor(eyeColor);
}

void HairColorModifier::Apply(CharacterAvatar& avatar)
{
    avatar.SetHairColor(hairColor);
}
