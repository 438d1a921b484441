#pragma once

#include "engine/core/Fields.h"

#include <cstdint>
#include <vector>

namespace Engine
{

/// The baked navigation mesh of a surface, as the bytes that the navigation world reads. It is saved with the
/// scene, as base64 text, so a scene file carries its own mesh and a copy of the surface copies it too.
struct NavMeshData
{
    std::vector<std::uint8_t> bytes;

    bool Empty() const { return bytes.empty(); }
    bool operator==(const NavMeshData&) const = default;
};

template <>
struct ValueTraits<NavMeshData>
{
    static Data Save(const NavMeshData& data, SaveContext& context);
    static void Load(const Data& saved, NavMeshData& data, LoadContext& context);
};

} // namespace Engine
