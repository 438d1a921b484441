#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace Content
{

/// One thing that `bake` makes: a scene, a template, a data asset, a model or a sound.
struct BakeStep
{
    std::string name;
    void (*make)();
};

/// Every step, in the order they run; later steps may load what earlier ones wrote.
const std::vector<BakeStep>& BakeSteps();

/// Writes the whole data folder into `Engine::Assets::DataFolder()`. Gives the number of errors logged.
int BakeAll();

/// Saves the active scene under "scenes/<name>.json" and adds it to the build list.
void SaveScene(const std::string& name);

/// Saves a copy of the object and everything under it as the template "path.json" ("templates/Bicycle").
void SaveTemplate(const Engine::SceneObject& root, const std::string& path);

/// Writes "scenes/build.json" with the scenes saved so far, in the order they were saved.
void WriteBuildList();

/// Takes the scenes of an existing "scenes/build.json" into the build list, so that baking one scene again
/// keeps the others listed.
void ReadBuildList();

/// Destroys every object of the active scene, so that a step starts from an empty scene.
void ClearActiveScene();

} // namespace Content
