/*
 * Saves a scene object as a JSON template and removes it from the scene.
 */
#include "content/export/TemplateFile.h"

#include "engine/assets/Assets.h"
#include "engine/core/Data.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"

namespace Content
{

bool WriteTemplate(const std::string& path, Engine::SceneObject& root)
{
    const std::shared_ptr<Engine::Template> copy = Engine::Template::CopyOf(root, path);
    // The file is saved from the copy, so the root can go first; it is gone even if the write
    // fails.
    Engine::DestroyImmediately(root);
    return Engine::Assets::WriteText(path + ".json", Engine::ToJson(Engine::SceneFile::Save(*copy), false) + "\n");
}

} // namespace Content
