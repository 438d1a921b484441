#include "game/customization/CharacterAvatar.h"

#include "engine/render/Shader.h"
#include "game/unlocks/DataHashList.h"
#include "game/unlocks/UnlockManager.h"

#include <algorithm>

namespace
{
template <typename Item>
void RemoveSameKind(std::vector<std::shared_ptr<Item>>& list, const Item& item)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&item](const auto& held) { return held && typeid(*held) == typeid(item); });
    if (found != list.end())
        list.erase(found);
}

template <typename Item>
std::shared_ptr<Item> FindSameKind(const std::vector<std::shared_ptr<Item>>& list, const Item& item)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&item](const auto& held) { return held && typeid(*held) == typeid(item); });
    return found == list.end() ? nullptr : *found;
}

/// Wears an unlocked item, or previews a locked one, in place of the item of its class.
template <typename Item>
void SetItem(std::vector<std::shared_ptr<Item>>& worn, std::vector<std::shared_ptr<Item>>& previews,
             const std::shared_ptr<Item>& item)
{
    if (UnlockManager::IsLocked(item.get()))
    {
        RemoveSameKind(previews, *item);
        previews.push_back(item);
    }
    else
    {
        RemoveSameKind(worn, *item);
        RemoveSameKind(previews, *item);
        worn.push_back(item);
    }
}

template <typename Item>
bool Holds(const std::vector<std::shared_ptr<Item>>& list, const CustomizationObject* obj)
{
    return std::any_of(list.begin(), list.end(), [obj](const auto& held) { return held.get() == obj; });
}
} // namespace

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
    SetItem(avatarClothes, clothesPreview, clothes);
    clothes->Apply(*this);
}

void CharacterAvatar::SetModifier(const std::shared_ptr<BodyModifier>& modifier)
{
    if (!modifier)
        return;
    SetItem(modifiers, modifiersPreview, modifier);
    modifier->Apply(*this);
}

void CharacterAvatar::SetBodyType(std::int32_t newType)
{
    if (newType == bodyType)
        return;
    // While the saved lists are read, what is worn is only partly known: saving it would overwrite the outfit of
    // the old body type and the modifiers not read yet.
    if (!loading)
        SaveData();
    bodyType = newType;
    RetrieveAndApplyClothes();
}

void CharacterAvatar::RetrieveAndApplyModifiers()
{
    const bool wasLoading = loading;
    loading = true;
    CustomizationPartList<BodyModifier> saved;
    if (saved.Load(bodyModifiersDataName))
        for (const auto& modifier : saved.data)
            SetModifier(modifier);
    for (const auto& modifier : defaultModifiers)
        if (modifier && !FindSameKind(modifiers, *modifier))
            SetModifier(modifier);
    loading = wasLoading;
}

void CharacterAvatar::RetrieveAndApplyClothes()
{
    CustomizationPartList<Clothes> saved;
    if (saved.Load(GetClothesSaveVar()))
        for (const auto& clothes : saved.data)
            SetClothes(clothes);
    if (bodyType < 0 || static_cast<std::size_t>(bodyType) >= defaultClothesList.size())
        return;
    for (const auto& clothes : std::vector(defaultClothesList[static_cast<std::size_t>(bodyType)].clothes))
    {
        if (!clothes)
            continue;
        if (const auto worn = FindSameKind(avatarClothes, *clothes))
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
    return std::string(clothesDataName) + "_" + std::to_string(bodyType);
}

bool CharacterAvatar::IsEquipped(const CustomizationObject* obj) const
{
    return obj && (Holds(avatarClothes, obj) || Holds(modifiers, obj));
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
