#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/customization/CustomizationObject.h"

#include <memory>
#include <vector>

class CharacterAvatar;

/// A garment: a skinned mesh and its material on one of the rider's garment renderers.
class Clothes : public CustomizationObject
{
public:
    /// The kind of a garment (the avatar's renderer slots are another order: `CharacterAvatar::EClothesType`).
    enum class EClothesType
    {
        eTop = 0,
        eHead = 1,
        eBottom = 2,
        eHands = 3,
        eShoes = 4,
    };

    static void DescribeClothes(auto& fields)
    {
        DescribeItem(fields);
        fields("clothesMaterial", &Clothes::clothesMaterial);
        fields("clothesMesh", &Clothes::clothesMesh);
    }

    std::shared_ptr<Engine::Material> clothesMaterial;
    std::shared_ptr<Engine::Mesh> clothesMesh;

    void ApplyObject() override;
    bool IsEquipped() const override;

    /// The kind (`Type` is the engine's name for an object's registered type).
    virtual EClothesType ClothesType() const = 0;
    virtual void Apply(CharacterAvatar& avatar) = 0;

    /// Gives the renderer `clothesMesh` and `clothesMaterial`.
    void ApplyClothes(Engine::SkinnedMeshRenderer* renderer) const;
    /// Gives the renderer the mesh, with `clothesMaterial`.
    void ApplyAlternate(Engine::SkinnedMeshRenderer* renderer, std::shared_ptr<Engine::Mesh> mesh) const;
};

/// A top; it may carry the backpack, and has a mesh of its own for each body type after the first.
class TopClothes final : public Clothes
{
public:
    static void Describe(auto& fields)
    {
        DescribeClothes(fields);
        fields("alternatesBodyMeshes", &TopClothes::alternatesBodyMeshes);
        fields("enableBackPack", &TopClothes::enableBackPack);
    }

    std::vector<std::shared_ptr<Engine::Mesh>> alternatesBodyMeshes; ///< The mesh for body types 1, 2, ...
    bool enableBackPack = false;

    EClothesType ClothesType() const override { return EClothesType::eTop; }
    void Apply(CharacterAvatar& avatar) override;
};

class HeadClothes final : public Clothes
{
public:
    static void Describe(auto& fields) { DescribeClothes(fields); }
    EClothesType ClothesType() const override { return EClothesType::eHead; }
    void Apply(CharacterAvatar& avatar) override;
};

/// Trousers or shorts, on the avatar's legs renderer.
class BottomClothes final : public Clothes
{
public:
    static void Describe(auto& fields) { DescribeClothes(fields); }
    EClothesType ClothesType() const override { return EClothesType::eBottom; }
    void Apply(CharacterAvatar& avatar) override;
};

class HandsClothes final : public Clothes
{
public:
    static void Describe(auto& fields) { DescribeClothes(fields); }
    EClothesType ClothesType() const override { return EClothesType::eHands; }
    void Apply(CharacterAvatar& avatar) override;
};

class ShoesClothes final : public Clothes
{
public:
    static void Describe(auto& fields) { DescribeClothes(fields); }
    EClothesType ClothesType() const override { return EClothesType::eShoes; }
    void Apply(CharacterAvatar& avatar) override;
};
