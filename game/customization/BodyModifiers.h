/*
 * Defines the body changes a rider can take, each a catalogue item holding one value. The avatar
 * keeps them as BodyModifier pointers and calls Apply, which passes the value to the matching
 * avatar setter. The colour changes also expose their value through IColorObject.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/customization/CustomizationObject.h"

#include <cstdint>

// A forward declaration is enough here, and the avatar's header includes this one, so including it
// back would make a cycle.
class CharacterAvatar;

/// A change of the rider's body: its type, or the colour of its skin, eyes or hair.
class BodyModifier : public CustomizationObject
{
public:
    void ApplyObject() override;
    bool IsEquipped() const override;

    // Called by the avatar's SetModifier and again by ClearPreviews, so it must be repeatable.
    virtual void Apply(CharacterAvatar& avatar) = 0;
};

class BodyTypeModifier final : public BodyModifier
{
public:
    static void Describe(auto& fields)
    {
        DescribeItem(fields);
        fields("bodyType", &BodyTypeModifier::bodyType);
    }

    // Indexes the avatar's default garment lists and ends the key its garments are saved under.
    std::int32_t bodyType = 0;

    void Apply(CharacterAvatar& avatar) override;
};

class SkinColorModifier final : public BodyModifier, public IColorObject
{
public:
    static void Describe(auto& fields)
    {
        DescribeItem(fields);
        fields("skinColor", &SkinColorModifier::skinColor);
    }

    Engine::Color skinColor = Engine::Color::White;

    // Returns the same value that Apply sends to the avatar, so the two cannot differ.
    Engine::Color color() const override { return skinColor; }
    void Apply(CharacterAvatar& avatar) override;
};

class EyeColorModifier final : public BodyModifier, public IColorObject
{
public:
    static void Describe(auto& fields)
    {
        DescribeItem(fields);
        fields("eyeColor", &EyeColorModifier::eyeColor);
    }

    Engine::Color eyeColor = Engine::Color::White;

    Engine::Color color() const override { return eyeColor; }
    void Apply(CharacterAvatar& avatar) override;
};

class HairColorModifier final : public BodyModifier, public IColorObject
{
public:
    static void Describe(auto& fields)
    {
        DescribeItem(fields);
        fields("hairColor", &HairColorModifier::hairColor);
    }

    Engine::Color hairColor = Engine::Color::White;

    Engine::Color color() const override { return hairColor; }
    void Apply(CharacterAvatar& avatar) override;
};
