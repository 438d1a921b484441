#pragma once

#include "engine/core/Data.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Scene;
class SceneObject;
class Template;

/// Saves object trees (a scene's, or a template's) as data, and builds them again. Objects and components get
/// ids local to the file; a reference into a template is saved with the template's path. Hooks do not run
/// here: a loaded scene's hooks run when the caller activates its objects.
class SceneFile
{
public:
    static Data Save(const Scene& scene);
    static Data Save(const Template& savedTemplate);

    /// Builds the file's objects into a scene that is being loaded. Bad values are reported with the file,
    /// object and field, and left at their defaults; false when the file is not a scene at all.
    static bool Load(Scene& scene, const Data& saved, const std::string& file);
    static std::shared_ptr<Template> LoadTemplate(const Data& saved, const std::string& path);
};

} // namespace Engine
