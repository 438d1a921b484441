/*
 * Runs the bake steps in turn, each from an emptied active scene, and writes what they build as
 * JSON into the data folder. Saving a scene also puts its name in a shared list, which a full bake
 * writes out last, after the final step has had its chance to add to it.
 */
#include "content/Bake.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/Data.h"
#include "engine/core/PerRun.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Content
{

namespace
{
// Names stand in the order first added and appear once, since both places that add to the list
// look for the name first.
Engine::PerRun<std::vector<std::string>> sBuildList;
} // namespace

void ClearActiveScene()
{
    Engine::Scene& scene = *Engine::Scenes::ActiveScene().Get();
    while (!scene.Roots().empty())
        Engine::DestroyImmediately(*scene.Roots().back());
}

// A file that is absent, does not parse or holds no array leaves the list as it was; entries that
// are not strings are skipped.
void ReadBuildList()
{
    const auto text = Engine::Assets::ReadText("scenes/build.json");
    const auto list = text ? Engine::ParseJson(*text) : std::nullopt;
    if (!list || !list->IsArray())
        return;
    for (const Engine::Data& name : list->Items())
        if (name.IsString() && std::find(sBuildList->begin(), sBuildList->end(), name.AsString()) == sBuildList->end())
            sBuildList->push_back(name.AsString());
}

void SaveScene(const std::string& name)
{
    const Engine::Scene& scene = *Engine::Scenes::ActiveScene().Get();
    // On one line: a level is a few thousand objects, and indenting them would more than double the file.
    Engine::Assets::WriteText("scenes/" + name + ".json", Engine::ToJson(Engine::SceneFile::Save(scene), false) + "\n");
    if (std::find(sBuildList->begin(), sBuildList->end(), name) == sBuildList->end())
        sBuildList->push_back(name);
}

void SaveTemplate(const Engine::SceneObject& root, const std::string& path)
{
    const std::shared_ptr<Engine::Template> saved = Engine::Template::CopyOf(root, path);
    Engine::Assets::WriteText(path + ".json", Engine::ToJson(Engine::SceneFile::Save(*saved), false) + "\n");
}

void WriteBuildList()
{
    Engine::Data list = Engine::Data::MakeArray();
    for (const std::string& name : *sBuildList)
        list.Append(name);
    Engine::Assets::WriteText("scenes/build.json", Engine::ToJson(list) + "\n");
}

int BakeAll()
{
    // The count is a running total, so errors logged before the bake are subtracted from the
    // result.
    const int errorsBefore = Engine::Console::ErrorCount();
    for (const BakeStep& step : BakeSteps())
    {
        Engine::Console::Log(fmt::format("bake: {}", step.name));
        ClearActiveScene();
        step.make();
    }
    // The last step's objects would otherwise stay in the active scene.
    ClearActiveScene();
    WriteBuildList();
    return Engine::Console::ErrorCount() - errorsBefore;
}

} // namespace Content
