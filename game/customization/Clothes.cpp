/*
 * Puts garments on the active riders and writes their mesh and material into the rider's
 * renderers. ApplyObject goes through the avatar's SetClothes, which calls the Apply override, and
 * saves after the loop. Each override picks one renderer; ApplyAlternate does the writing for all
 * of them and ignores a null renderer.
 */
#include "game/customization/Clothes.h"

#include "game/customization/AvatarHelpers.h"
#include "game/customization/CharacterAvatar.h"

#include <algorithm>

namespace
{
using Slot = CharacterAvatar::EClothesType;
}

void Clothes::ApplyObject()
{
    const auto self = std::static_pointer_cast<Clothes>(shared_from_this());
    CharacterAvatar* last = nullptr;
    for (CharacterAvatar* avatar : AvatarHelpers::ActiveCharacterAvatars())
    {
        avatar->SetClothes(self);
        last = avatar;
    }
    if (last)
        last->SaveData();
}

bool Clothes::IsEquipped() const
{
    const auto avatars = AvatarHelpers::ActiveCharacterAvatars();
    return std::any_of(avatars.begin(), avatars.end(),
                       [this](const CharacterAvatar* avatar) { return avatar->IsEquipped(this); });
}

void Clothes::ApplyClothes(Engine::SkinnedMeshRenderer* renderer) const
{
    ApplyAlternate(renderer, clothesMesh);
}

void Clothes::ApplyAlternate(Engine::SkinnedMeshRenderer* renderer, std::shared_ptr<Engine::Mesh> mesh) const
{
    if (!renderer)
        return;
    renderer->mesh = std::move(mesh);
    // An empty list needs one slot before index 0 can be written; further slots are left as they
    // are.
    if (renderer->sharedMaterials.empty())
        renderer->sharedMaterials.resize(1);
    renderer->sharedMaterials[0] = clothesMaterial;
}

void TopClothes::Apply(CharacterAvatar& avatar)
{
    // Set both ways, so changing to a top without a backpack hides the previous one.
    if (Engine::SceneObject* backpack = avatar.BackPackObject())
        backpack->SetActive(enableBackPack);
    const int alternates = static_cast<int>(alternatesBodyMeshes.size());
    // With two alternates, body type 0 takes clothesMesh, 1 takes index 0, 2 takes index 1, and 3
    // is capped to index 1. Without alternates each type falls back to clothesMesh.
    const int chosen = std::min(avatar.BodyType(), alternates);
    Engine::SkinnedMeshRenderer* renderer = avatar.RetrieveClothesRenderer(Slot::eTop);
    if (chosen > 0)
        ApplyAlternate(renderer, alternatesBodyMeshes[static_cast<std::size_t>(chosen - 1)]);
    else
        ApplyClothes(renderer);
}

void HeadClothes::Apply(CharacterAvatar& avatar)
{
    ApplyClothes(avatar.RetrieveClothesRenderer(Slot::eHead));
}

void BottomClothes::Apply(CharacterAvatar& avatar)
{
    ApplyClothes(avatar.legsMeshRenderer.Get());
}

void HandsClothes::Apply(CharacterAvatar& avatar)
{
    ApplyClothes(avatar.RetrieveClothesRenderer(Slot::eHands));
}

void ShoesClothes::Apply(CharacterAvatar& avatar)
{
    ApplyClothes(avatar.RetrieveClothesRenderer(Slot::eShoes));
}
