/*
 * Dresses the rider from saved lists and fills the gaps with defaults. Modifiers load first
 * because one of them may change the body type, which selects the garment key, the default list
 * and the mesh of a top. SetClothes and SetModifier record an item through WornItems and then
 * apply it, while saving writes only the worn lists, not the previews.
 */
#include "game/customization/CharacterAvatar.h"

#include "engine/render/Shader.h"
#include "game/customization/WornItems.h"
#include "game/unlocks/DataHashList.h"

Engine::SkinnedMeshRenderer* CharacterAvatar::RetrieveClothesRenderer(EClothesType slot) const
{
    switch (slot)
    {
    case EClothesType::eHead:
        return headMeshRenderer.Get();
    case EClothesType::eTop:
        return chestMeshRenderer.Get();
    case EClothesType::eHands:
        return handsMeshRenderer.Get();
    case EClothesType::eBottom:
        return legsMeshRenderer.Get();
    case EClothesType::eShoes:
        return shoesMeshRenderer.Get();
    }
    return nullptr;
}

void CharacterAvatar::SetClothes(const std::shared_ptr<Clothes>& clothes)
{
    if (!clothes)
        return;
    WornItems::Wear(avatarClothes, clothesPreview, clothes);
    clothes->Apply(*this);
}

void CharacterAvatar::SetModifier(const std::shared_ptr<BodyModifier>& modifier)
{
    if (!modifier)
        return;
    WornItems::Wear(modifiers, modifiersPreview, modifier);
    modifier->Apply(*this);
}

void CharacterAvatar::SetBodyType(std::int32_t newType)
{
    // Applying the current type again neither saves nor reloads garments.
    if (newType == bodyType)
        return;
    // While the saved lists are read, what is worn is only partly known: saving it would overwrite the outfit of
    // the old body type and the modifiers not read yet.
    if (!loading)
        SaveData();
    // The save above must come before this line, because the garment key is built from bodyType.
    bodyType = newType;
    RetrieveAndApplyClothes();
}

void CharacterAvatar::RetrieveAndApplyModifiers()
{
    // The earlier value is put back at the end, so a caller that was already loading stays so.
    const bool wasLoading = loading;
    loading = true;
    CustomizationPartList<BodyModifier> saved;
    if (saved.Load(bodyModifiersDataName))
        for (const auto& modifier : saved.data)
            SetModifier(modifier);
    // Defaults fill only the classes that the applied list lacks.
    for (const auto& modifier : defaultModifiers)
        if (modifier && !WornItems::FindSameKind(modifiers, *modifier))
            SetModifier(modifier);
    loading = wasLoading;
}

void CharacterAvatar::RetrieveAndApplyClothes()
{
    CustomizationPartList<Clothes> saved;
    if (saved.Load(GetClothesSaveVar()))
        for (const auto& clothes : saved.data)
            SetClothes(clothes);
    // A body type without a default list keeps whatever the saved list put on.
    if (bodyType < 0 || static_cast<std::size_t>(bodyType) >= defaultClothesList.size())
        return;
    // The loop runs over a copy, so nothing SetClothes triggers can invalidate it.
    for (const auto& clothes : std::vector(defaultClothesList[static_cast<std::size_t>(bodyType)].clothes))
    {
        if (!clothes)
            continue;
        // A garment kept from the previous body type is applied again rather than replaced by the
        // default, so a top picks the mesh for the new type.
        if (const auto worn = WornItems::FindSameKind(avatarClothes, *clothes))
            SetClothes(worn);
        else
            SetClothes(clothes);
    }
}

void CharacterAvatar::SaveData() const
{
    CustomizationPartList<Clothes> clothes;
    clothes.data = avatarClothes;
    clothes.Save(GetClothesSaveVar());
    CustomizationPartList<BodyModifier> saved;
    saved.data = modifiers;
    saved.Save(bodyModifiersDataName);
}

void CharacterAvatar::ClearPreviews()
{
    clothesPreview.clear();
    modifiersPreview.clear();
    // Modifiers go first, since a body type among them can change the worn garments. Both loops
    // use copies because Apply can lead back into the lists.
    for (const auto& modifier : std::vector(modifiers))
        if (modifier)
            modifier->Apply(*this);
    for (const auto& clothes : std::vector(avatarClothes))
        if (clothes)
            clothes->Apply(*this);
}

void CharacterAvatar::SetSkinColor(const Engine::Color& color)
{
    Engine::Shader::SetGlobalColor("Color_Skin", color);
}

void CharacterAvatar::SetEyeColor(const Engine::Color& color)
{
    Engine::Shader::SetGlobalColor("Color_Eyes", color);
}

void CharacterAvatar::SetHairColor(const Engine::Color& color)
{
    Engine::Shader::SetGlobalColor("Color_Hair", color);
}

std::string CharacterAvatar::GetClothesSaveVar() const
{
    // Body type 1 gives "CharacterClothes_1".
    return std::string(clothesDataName) + "_" + std::to_string(bodyType);
}

bool CharacterAvatar::IsEquipped(const CustomizationObject* obj) const
{
    // Previews do not count as equipped, and null gives false.
    return obj && (WornItems::Holds(avatarClothes, obj) || WornItems::Holds(modifiers, obj));
}

void CharacterAvatar::OnEnabled()
{
    RetrieveAndApplyModifiers();
    RetrieveAndApplyClothes();
}

void CharacterAvatar::OnComponentStarted()
{
    RetrieveAndApplyModifiers();
    RetrieveAndApplyClothes();
}
