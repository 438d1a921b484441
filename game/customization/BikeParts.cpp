/*
 * Puts bicycle parts on the active bike avatars and writes their meshes and materials into the
 * avatars' renderers. ApplyObject hands the part to each avatar and then saves once. The Apply
 * overrides fetch the renderers of their slots and pass them to shared helpers that ignore a null
 * renderer. Wheels and tyres share the two wheel renderers: the tyre sets the mesh and material
 * slot 0, the wheel only slot 1, so neither undoes the other.
 */
#include "game/customization/BikeParts.h"

#include "game/customization/AvatarHelpers.h"
#include "game/customization/BikeAvatar.h"

#include <initializer_list>

namespace
{
using Slot = BikeAvatar::EBikePartSlot;
} // namespace

void BikePart::ApplyObject()
{
    // The part must already be owned by a shared_ptr, because the avatars receive a shared pointer
    // to it.
    const auto self = std::static_pointer_cast<BikePart>(shared_from_this());
    BikeAvatar* last = nullptr;
    for (BikeAvatar* avatar : AvatarHelpers::ActiveBikeAvatars())
    {
        avatar->SetBikePart(self);
        last = avatar;
    }
    // One save through the last avatar is enough for the loop; with no active avatar nothing is
    // saved.
    if (last)
        last->SaveData();
}

bool BikePart::IsEquipped() const
{
    for (const BikeAvatar* avatar : AvatarHelpers::ActiveBikeAvatars())
        if (avatar->IsEquipped(this))
            return true;
    return false;
}

void BikePart::ApplyMaterial(Engine::MeshRenderer* renderer, int material) const
{
    if (!renderer || material < 0)
        return;
    auto& materials = renderer->sharedMaterials;
    // Slots skipped by the growth stay empty: material 1 on an empty list makes two slots and
    // fills only the second.
    if (materials.size() <= static_cast<std::size_t>(material))
        materials.resize(static_cast<std::size_t>(material) + 1);
    materials[static_cast<std::size_t>(material)] = partMaterial;
}

void BikePart::ApplyPart(Engine::MeshRenderer* renderer, int material) const
{
    if (!renderer)
        return;
    renderer->mesh = partMesh;
    ApplyMaterial(renderer, material);
}

void BikePart::ApplyPartOther(Engine::MeshRenderer* renderer, std::shared_ptr<Engine::Mesh> mesh) const
{
    if (!renderer)
        return;
    renderer->mesh = std::move(mesh);
    // This replaces the whole list, so extra material slots are dropped, unlike in ApplyMaterial.
    renderer->sharedMaterials = {partMaterial};
}

void WheelPart::Apply(BikeAvatar& bike)
{
    for (const Slot slot : {Slot::eFrontWheel, Slot::eBackWheel})
        ApplyMaterial(bike.RetrievePartRenderer(slot), 1);
}

void TirePart::Apply(BikeAvatar& bike)
{
    for (const Slot slot : {Slot::eFrontWheel, Slot::eBackWheel})
    {
        if (Engine::MeshRenderer* renderer = bike.RetrievePartRenderer(slot))
        {
            ApplyMaterial(renderer, 0);
            renderer->mesh = partMesh;
        }
    }
}

void SaddlePart::Apply(BikeAvatar& bike)
{
    ApplyPart(bike.RetrievePartRenderer(Slot::eSaddle), 0);
}

void FramePart::Apply(BikeAvatar& bike)
{
    ApplyPart(bike.RetrievePartRenderer(Slot::eFrame), 0);
}

void BrakePart::Apply(BikeAvatar& bike)
{
    for (const Slot slot : {Slot::eFrontBrakes, Slot::eBackBrakes})
        ApplyMaterial(bike.RetrievePartRenderer(slot), 0);
}

void PegsPart::Apply(BikeAvatar& bike)
{
    ApplyPart(bike.RetrievePartRenderer(Slot::ePegs), 0);
}

void CranksetPart::Apply(BikeAvatar& bike)
{
    // Each slot is paired with the address of its mesh field, so a mesh is copied only when its
    // renderer exists.
    const std::pair<Slot, const std::shared_ptr<Engine::Mesh>*> pieces[] = {
        {Slot::eCrankset, &partMesh}, {Slot::eLeftPedal, &leftPedalMesh}, {Slot::eRightPedal, &rightPedalMesh}};
    for (const auto& [slot, mesh] : pieces)
    {
        if (Engine::MeshRenderer* renderer = bike.RetrievePartRenderer(slot))
        {
            ApplyMaterial(renderer, 0);
            renderer->mesh = *mesh;
        }
    }
}

void HandlebarPart::Apply(BikeAvatar& bike)
{
    ApplyPart(bike.RetrievePartRenderer(Slot::eHandleBar), 0);

    Engine::SceneObject* frame = bike.FramePivot();
    if (!frame)
        return;
    // The wheel's position is read before the frame turns and written back afterwards, so the tilt
    // cannot carry the wheel along.
    Engine::SceneObject* frontWheel = bike.FrontWheelPivot();
    const Engine::Vector3 wheelAt = frontWheel ? frontWheel->Position() : Engine::Vector3Zero;
    const Engine::Vector3 euler = frame->LocalEulerAngles();
    // The angle is set outright, not added, so applying a bar twice gives -5.6 again and a
    // suspended bar returns it to 0.
    const float roll = handlebarType == EHandlebarType::eWithoutSuspension ? withoutSuspensionTilt : 0.0f;
    frame->SetLocalEulerAngles({euler.x, euler.y, roll});
    if (frontWheel)
        frontWheel->SetPosition(wheelAt);
}
