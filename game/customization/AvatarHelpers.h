#pragma once

#include <vector>

class BikeAvatar;
class CharacterAvatar;

class AvatarHelpers
{
public:
    /// Takes the previews off every active bicycle avatar.
    static void ClearPreview();
    /// Takes the previews off every active rider avatar.
    static void ClearCharacterPreview();
    /// Puts every active rider's hands on its bicycle's handlebar again.
    static void RefreshCharacterController();

    /// The avatars of the loaded scenes that are active and enabled, in scene order.
    static std::vector<BikeAvatar*> ActiveBikeAvatars();
    static std::vector<CharacterAvatar*> ActiveCharacterAvatars();
};
