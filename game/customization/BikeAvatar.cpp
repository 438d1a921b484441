#include "game/customization/BikeAvatar.h"

#include "game/unlocks/DataHashList.h"
#include "game/unlocks/UnlockManager.h"

#include <algorithm>

namespace
{
/// Takes out the first entry of the same class as `item`, when there is one.
template <typename Item>
void RemoveSameKind(std::vector<std::shared_ptr<Item>>& list, const Item& item)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&item](const auto& held) { return held && typeid(*held) == typeid(item); });
    if (found != list.end())
        list.erase(found);
}

template <typename Item>
bool HasSameKind(const std::vector<std::shared_ptr<Item>>& list, const Item& item)
{
    return std::any_of(list.begin(), list.end(),
                       [&item](const auto& held) { return held && typeid(*held) == typeid(item); });
}
} // namespace

Engine::MeshRenderer* BikeAvatar::RetrievePartRenderer(EBikePartSlot slot) const
{
    switch (slot)
    {
    case EBikePartSlot::eFrontWheel:
        return frontWheelRenderer.Get();
    case EBikePartSlot::eBackWheel:
        return backWheelRenderer.Get();
    case EBikePartSlot::eCrankset:
        return cranksetRenderer.Get();
    case EBikePartSlot::eLeftPedal:
        return leftPedalRenderer.Get();
    case EBikePartSlot::eRightPedal:
        return rightPedalRenderer.Get();
    case EBikePartSlot::eFrontBrakes:
        return frontBrakesRenderer.Get();
    case EBikePartSlot::eBackBrakes:
        return backBrakesRenderer.Get();
    case EBikePartSlot::ePegs:
        return pegsRenderer.Get();
    case EBikePartSlot::eSaddle:
        return saddleRenderer.Get();
    case EBikePartSlot::eFrame:
        return frameRenderer.Get();
    case EBikePartSlot::eHandleBar:
        return handlebarRenderer.Get();
    }
    return nullptr;
}

void BikeAvatar::SetBikePart(const std::shared_ptr<BikePart>& part)
{
    if (!part)
        return;
    if (UnlockManager::IsLocked(part.get()))
    {
        RemoveSameKind(previewParts, *part);
        previewParts.push_back(part);
    }
    else
    {
        RemoveSameKind(bikeParts, *part);
        RemoveSameKind(previewParts, *part);
        bikeParts.push_back(part);
    }
    part->Apply(*this);
}

void BikeAvatar::RetrieveAndApplyParts()
{
    CustomizationPartList<BikePart> saved;
    if (saved.Load(bikepartDataName))
        for (const auto& part : saved.data)
            SetBikePart(part);
    for (const auto& part : defaultParts)
        if (part && !HasSameKind(bikeParts, *part))
            SetBikePart(part);
}

void BikeAvatar::SaveData() const
{
    CustomizationPartList<BikePart> saved;
    saved.data = bikeParts;
    saved.Save(bikepartDataName);
}

void BikeAvatar::ClearPreviews()
{
    previewParts.clear();
    for (const auto& part : std::vector(bikeParts))
        if (part)
            part->Apply(*this);
}

bool BikeAvatar::IsEquipped(const CustomizationObject* obj) const
{
    return obj &&
           std::any_of(bikeParts.begin(), bikeParts.end(), [obj](const auto& part) { return part.get() == obj; });
}

void BikeAvatar::OnEnabled()
{
    RetrieveAndApplyParts();
}

void BikeAvatar::OnComponentStarted()
{
    RetrieveAndApplyParts();
}
