#pragma once

#include "engine/core/Fields.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine
{

/// A set of physics layers, one bit a layer: what a cast looks for, what a component watches. Every scene object
/// is on one of the 32 layers; the project's table gives them names.
struct LayerMask
{
    static constexpr int LayerCount = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~0u); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    static constexpr LayerMask Of(int layer)
    {
        return layer >= 0 && layer < LayerCount ? LayerMask(1u << layer) : Nothing();
    }

    constexpr bool Contains(int layer) const { return (Of(layer).value & value) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }

    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The layer's name; empty for an unnamed layer or a number out of range.
    static std::string LayerToName(int layer);
    /// The layers of these names; an unknown name adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    /// Names a layer for the rest of the run; an empty name leaves it unnamed.
    static void SetLayerName(int layer, std::string name);
};

/// A mask is saved as its number.
template <>
struct ValueTraits<LayerMask>
{
    static Data Save(LayerMask mask, SaveContext&) { return Data(static_cast<std::int64_t>(mask.value)); }
    static void Load(const Data& saved, LayerMask& mask, LoadContext& context)
    {
        if (Detail::ExpectKind(saved, Data::Kind::Int, context))
            mask.value = static_cast<std::uint32_t>(saved.AsInt());
    }
};

} // namespace Engine
