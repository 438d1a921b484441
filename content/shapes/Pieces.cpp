/*
 * Puts objects into the scene and saves the meshes and materials they show. Model and Written each
 * save an asset and load it back from the same path, and their results can go straight into Show,
 * which attaches them to an object such as one from Node. No state is kept here between calls.
 */
#include "content/shapes/Pieces.h"

#include "content/export/JsonFile.h"
#include "content/export/ModelFile.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/scenes/SceneObjectHelper.h"

namespace Content::Pieces
{

Engine::SceneObject& Node(Engine::SceneObject* parent, const std::string& name, Engine::Vector3 position, float yaw)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles({0, yaw, 0});
    return object;
}

std::shared_ptr<Engine::Mesh> Model(const std::string& path, const Engine::Mesh& mesh)
{
    // The file has to be written before the load below can read it. The caller gets the loaded
    // asset, not the mesh passed in.
    WriteModel(path, mesh);
    return Engine::Assets::Load<Engine::Mesh>(path);
}

Engine::MeshRenderer& Show(Engine::SceneObject& object, std::shared_ptr<Engine::Mesh> mesh, MaterialList materials)
{
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterials = std::move(materials);
    return renderer;
}

std::shared_ptr<Engine::Material> Written(const std::string& path, const Engine::Material& material)
{
    WriteJson(path, material.Save());
    return Engine::Assets::Load<Engine::Material>(path);
}

Engine::BoxCollider& Solid(Engine::SceneObject& object, Engine::Vector3 center, Engine::Vector3 size, const char* layer)
{
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    // The layer is set on the whole object, not on the box, so a later call with another layer
    // name changes it for everything on that object.
    object.SetLayer(Engine::LayerMask::NameToLayer(layer));
    return box;
}

Engine::SceneObject& MainCamera(Engine::Vector3 position, float pitch)
{
    Engine::SceneObject& view = Engine::SceneObject::Create("Camera");
    view.SetTag("MainCamera");
    view.SetPosition(position);
    view.SetEulerAngles({pitch, 0, 0});
    view.AddComponent<Engine::Camera>();
    return view;
}

Engine::SceneObject* Named(const Engine::SceneObject& root, std::string_view name)
{
    return Maldrek::Helper::SceneObjectHelper::FindObjectByName(root, name);
}

} // namespace Content::Pieces
