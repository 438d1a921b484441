#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/customization/CustomizationObject.h"

#include <memory>
#include <vector>

class BikeAvatar;

/// A part of the bicycle: a mesh and a material that go on one or more of the bicycle avatar's renderers.
class BikePart : public CustomizationObject
{
public:
    enum class EBikepartType
    {
        eWheel = 0,
        eTire = 1,
        eSaddle = 2,
        eFrame = 3,
        eBrake = 4,
        ePegs = 5,
        eCrankset = 6,
        eHandleBar = 7,
    };

    static void DescribePart(auto& fields)
    {
        DescribeItem(fields);
        fields("partMaterial", &BikePart::partMaterial);
        fields("partMesh", &BikePart::partMesh);
    }

    std::shared_ptr<Engine::Material> partMaterial;
    std::shared_ptr<Engine::Mesh> partMesh;

    void ApplyObject() override;
    bool IsEquipped() const override;

    /// The kind (`Type` is the engine's name for an object's registered type).
    virtual EBikepartType PartType() const = 0;
    virtual void Apply(BikeAvatar& bike) = 0;

    /// Gives the renderer `partMesh`, and `partMaterial` in its material slot `material` (the others stay).
    void ApplyPart(Engine::MeshRenderer* renderer, int material) const;
    /// Gives the renderer the mesh, with `partMaterial` as its only material.
    void ApplyPartOther(Engine::MeshRenderer* renderer, std::shared_ptr<Engine::Mesh> mesh) const;

protected:
    /// Puts `partMaterial` in the renderer's slot `material`, leaving its mesh.
    void ApplyMaterial(Engine::MeshRenderer* renderer, int material) const;
};

/// The wheels' rims and spokes: slot 1 of both wheels.
class WheelPart final : public BikePart
{
public:
    static void Describe(auto& fields) { DescribePart(fields); }
    EBikepartType PartType() const override { return EBikepartType::eWheel; }
    void Apply(BikeAvatar& bike) override;
};

/// The tyres: slot 0 and the mesh of both wheels.
class TirePart final : public BikePart
{
public:
    static void Describe(auto& fields) { DescribePart(fields); }
    EBikepartType PartType() const override { return EBikepartType::eTire; }
    void Apply(BikeAvatar& bike) override;
};

class SaddlePart final : public BikePart
{
public:
    static void Describe(auto& fields) { DescribePart(fields); }
    EBikepartType PartType() const override { return EBikepartType::eSaddle; }
    void Apply(BikeAvatar& bike) override;
};

class FramePart final : public BikePart
{
public:
    static void Describe(auto& fields) { DescribePart(fields); }
    EBikepartType PartType() const override { return EBikepartType::eFrame; }
    void Apply(BikeAvatar& bike) override;
};

/// Both brakes' material; their meshes stay.
class BrakePart final : public BikePart
{
public:
    static void Describe(auto& fields) { DescribePart(fields); }
    EBikepartType PartType() const override { return EBikepartType::eBrake; }
    void Apply(BikeAvatar& bike) override;
};

class PegsPart final : public BikePart
{
public:
    static void Describe(auto& fields) { DescribePart(fields); }
    EBikepartType PartType() const override { return EBikepartType::ePegs; }
    void Apply(BikeAvatar& bike) override;
};

/// The crank and both pedals: one material, three meshes.
class CranksetPart final : public BikePart
{
public:
    static void Describe(auto& fields)
    {
        DescribePart(fields);
        fields("leftPedalMesh", &CranksetPart::leftPedalMesh);
        fields("rightPedalMesh", &CranksetPart::rightPedalMesh);
    }

    std::shared_ptr<Engine::Mesh> leftPedalMesh;
    std::shared_ptr<Engine::Mesh> rightPedalMesh;

    EBikepartType PartType() const override { return EBikepartType::eCrankset; }
    void Apply(BikeAvatar& bike) override;
};

/// The handlebar, which also tilts the frame: a bar without suspension pitches it 5.6 degrees.
class HandlebarPart final : public BikePart
{
public:
    enum class EHandlebarType
    {
        eWithoutSuspension = 0,
        eWithSuspension = 1,
    };

    static constexpr float withoutSuspensionTilt = -5.6f; ///< The frame pivot's Euler z, degrees.

    static void Describe(auto& fields)
    {
        DescribePart(fields);
        fields("handlebarType", &HandlebarPart::handlebarType);
    }

    EHandlebarType handlebarType = EHandlebarType::eWithoutSuspension;

    EHandlebarType HandlebarType() const { return handlebarType; }
    EBikepartType PartType() const override { return EBikepartType::eHandleBar; }
    void Apply(BikeAvatar& bike) override;
};
