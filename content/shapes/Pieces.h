#pragma once

#include "engine/core/Maths.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
class MeshRenderer;
class BoxCollider;
} // namespace Engine

namespace Content::Pieces
{

// The few steps that every moving thing of the street is put together with: objects placed under a parent,
// models written and shown, materials written and loaded, colliders on a layer by name.

using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

/// An empty object under `parent` (or at the root), at a local position and yaw.
Engine::SceneObject& Node(Engine::SceneObject* parent, const std::string& name, Engine::Vector3 position = {},
                          float yaw = 0);

/// Writes the mesh as "path.glb" and gives it back as the renderers load it.
std::shared_ptr<Engine::Mesh> Model(const std::string& path, const Engine::Mesh& mesh);

Engine::MeshRenderer& Show(Engine::SceneObject& object, std::shared_ptr<Engine::Mesh> mesh, MaterialList materials);

/// Writes the material as "path.json" and loads it back.
std::shared_ptr<Engine::Material> Written(const std::string& path, const Engine::Material& material);

/// A box collider in the object's own space, and the object on the layer of that name.
Engine::BoxCollider& Solid(Engine::SceneObject& object, Engine::Vector3 center, Engine::Vector3 size,
                           const char* layer);

/// The scene's main camera: an object "Camera" tagged MainCamera at `position`, looking along +z and down by
/// `pitch` degrees.
Engine::SceneObject& MainCamera(Engine::Vector3 position, float pitch);

/// The first object of that name at or below `root`, or none.
Engine::SceneObject* Named(const Engine::SceneObject& root, std::string_view name);

} // namespace Content::Pieces
