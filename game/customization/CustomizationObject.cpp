/*
 * Turns a saved item path into the name under which the data folder loads it.
 */
#include "game/customization/CustomizationObject.h"

std::string CustomizationObjectHelper::ResourcePath(std::string_view path)
{
    static constexpr std::string_view resourcesFolder = "Assets/Resources/";
    std::string resource(path);
    for (auto found = resource.find(resourcesFolder); found != std::string::npos;
         found = resource.find(resourcesFolder, found))
        resource.erase(found, resourcesFolder.size());

    // The dot counts only after the last slash: "Frames/Classic.json" becomes "Frames/Classic",
    // while "Set.A/Classic" keeps its folder's dot.
    const auto name = resource.find_last_of('/');
    const auto dot = resource.find_last_of('.');
    if (dot != std::string::npos && (name == std::string::npos || dot > name))
        resource.erase(dot);
    return resource;
}
