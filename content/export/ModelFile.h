#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Content
{

class Rig;

/// A material slot of a model as other tools show it: a name, and a colour that the vertex colours tint.
struct ModelMaterial
{
    std::string name;
    Engine::Color color = Engine::Color::White;
};

/// A mesh as a glTF binary file, as the engine reads it back, with what other tools show besides: a name and
/// colour for each submesh's material (by slot; unnamed ones are "Slot N"), and for a skinned mesh the bones
/// of its rig, named, in their hierarchy, at the bind pose. None, after an error, when the rig does not fit.
std::vector<std::uint8_t> EncodeModel(const Engine::Mesh& mesh, std::span<const ModelMaterial> materials = {},
                                      const Rig* rig = nullptr);

/// Writes "path.glb" into the data folder; false, after an error, when it cannot.
bool WriteModel(const std::string& path, const Engine::Mesh& mesh, std::span<const ModelMaterial> materials = {},
                const Rig* rig = nullptr);

} // namespace Content
