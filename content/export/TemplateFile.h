#pragma once

#include <string>

namespace Engine
{
class SceneObject;
}

namespace Content
{

/// Copies an object of the active scene, and everything under it, into a template and writes it to "path.json"
/// in the data folder, where `Assets::Load<Template>(path)` finds it. The object itself is destroyed, so that the
/// scene that a bake step leaves behind holds only what the step meant to keep. False, after an error, when the
/// file cannot be written.
bool WriteTemplate(const std::string& path, Engine::SceneObject& root);

} // namespace Content
