#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/customization/BodyModifiers.h"
#include "game/customization/Clothes.h"
#include "game/customization/WornItems.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The rider as the catalogue dresses it: five garment renderers and a backpack, a body type and three colours.
/// Garments are saved per body type ("CharacterClothes_0", ...), modifiers under "BodyModifier"; the kinds that
/// nothing was saved for come from the defaults, and locked items tried on are never saved.
class CharacterAvatar : public Engine::Behaviour
{
public:
    /// The renderer slots (not the order of `Clothes::EClothesType`).
    enum class EClothesType
    {
        eHead = 0,
        eTop = 1,
        eHands = 2,
        eBottom = 3,
        eShoes = 4,
    };

    /// The default garments of one body type.
    struct ClothesList
    {
        static void Describe(auto& fields) { fields("clothes", &ClothesList::clothes); }

        std::vector<std::shared_ptr<Clothes>> clothes;
    };

    static constexpr std::string_view clothesDataName = "CharacterClothes";
    static constexpr std::string_view bodyModifiersDataName = "BodyModifier";

    static void Describe(auto& fields)
    {
        fields("bodyType", &CharacterAvatar::bodyType);
        fields("headMeshRenderer", &CharacterAvatar::headMeshRenderer);
        fields("chestMeshRenderer", &CharacterAvatar::chestMeshRenderer);
        fields("handsMeshRenderer", &CharacterAvatar::handsMeshRenderer);
        fields("legsMeshRenderer", &CharacterAvatar::legsMeshRenderer);
        fields("shoesMeshRenderer", &CharacterAvatar::shoesMeshRenderer);
        fields("backPackObject", &CharacterAvatar::backPackObject);
        fields("defaultClothesList", &CharacterAvatar::defaultClothesList);
        fields("defaultModifiers", &CharacterAvatar::defaultModifiers);
    }

    std::int32_t bodyType = 0;
    Engine::Ref<Engine::SkinnedMeshRenderer> headMeshRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> chestMeshRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> handsMeshRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> legsMeshRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> shoesMeshRenderer;
    Engine::Ref<Engine::SceneObject> backPackObject;
    std::vector<ClothesList> defaultClothesList; ///< Index = body type.
    std::vector<std::shared_ptr<BodyModifier>> defaultModifiers;
    std::vector<std::shared_ptr<Clothes>> avatarClothes;         ///< Worn: at most one of each garment class.
    std::vector<std::shared_ptr<BodyModifier>> modifiers;        ///< Applied: at most one of each modifier class.
    std::vector<std::shared_ptr<Clothes>> clothesPreview;        ///< Locked garments tried on.
    std::vector<std::shared_ptr<BodyModifier>> modifiersPreview; ///< Locked modifiers tried on.

    std::int32_t BodyType() const { return bodyType; }
    Engine::SceneObject* BackPackObject() const { return backPackObject.Get(); }

    /// The renderer of a slot; none for a value outside the slots.
    Engine::SkinnedMeshRenderer* RetrieveClothesRenderer(EClothesType slot) const;
    /// Wear an unlocked item, or try a locked one on, in place of the item of its class. Does not save.
    void SetClothes(const std::shared_ptr<Clothes>& clothes);
    void SetModifier(const std::shared_ptr<BodyModifier>& modifier);
    /// Saves the garments of the old body type, then wears those of the new one.
    void SetBodyType(std::int32_t newType);
    void RetrieveAndApplyClothes();
    void RetrieveAndApplyModifiers();
    void SaveData() const;
    /// Takes the previews off and puts the applied modifiers and worn garments on again.
    void ClearPreviews();
    /// The global colours of every rider drawn with the character shader.
    void SetSkinColor(const Engine::Color& color);
    void SetEyeColor(const Engine::Color& color);
    void SetHairColor(const Engine::Color& color);
    /// The key of the current body type's garments.
    std::string GetClothesSaveVar() const;
    bool IsEquipped(const CustomizationObject* obj) const;

    template <typename T>
    std::shared_ptr<T> GetClothes() const
    {
        return WornItems::FirstOf<T>(avatarClothes);
    }
    template <typename T>
    std::shared_ptr<T> GetModifier() const
    {
        return WornItems::FirstOf<T>(modifiers);
    }

protected:
    void OnEnabled() override;
    void OnComponentStarted() override;

private:
    /// Loading: saving is held back while the saved lists are read, so that a body type met on the way does not
    /// write lists that are only half read.
    bool loading = false;
};
