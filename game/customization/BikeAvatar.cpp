/*
 * Dresses the bicycle from saved and default parts. Every part goes through SetBikePart, which
 * first records it as worn or tried on and then lets the part apply itself to this avatar.
 */
#include "game/customization/BikeAvatar.h"

#include "game/customization/WornItems.h"
#include "game/unlocks/DataHashList.h"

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
    WornItems::Wear(bikeParts, previewParts, part);
    part->Apply(*this);
}

void BikeAvatar::RetrieveAndApplyParts()
{
    CustomizationPartList<BikePart> saved;
    if (saved.Load(bikepartDataName))
        for (const auto& part : saved.data)
            SetBikePart(part);
    // The defaults come after the saved parts, so a default fills only a kind that is still
    // missing from bikeParts. When nothing could be loaded, this pass alone dresses the bicycle.
    for (const auto& part : defaultParts)
        if (part && !WornItems::FindSameKind(bikeParts, *part))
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
    // Apply receives the avatar itself, so the loop walks a copy that stays valid even if
    // bikeParts changes meanwhile.
    for (const auto& part : std::vector(bikeParts))
        if (part)
            part->Apply(*this);
}

bool BikeAvatar::IsEquipped(const CustomizationObject* obj) const
{
    // A null item counts as not equipped.
    return obj && WornItems::Holds(bikeParts, obj);
}

void BikeAvatar::OnEnabled()
{
    RetrieveAndApplyParts();
}

void BikeAvatar::OnComponentStarted()
{
    // Running this again after the enable hook adds no second default, as kinds already worn are
    // skipped.
    RetrieveAndApplyParts();
}
