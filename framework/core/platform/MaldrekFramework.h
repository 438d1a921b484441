#pragma once

#include "engine/assets/Assets.h"

#include <memory>
#include <string>
#include <string_view>

namespace Maldrek
{

/// The framework's version, where its own assets live, and a loader for them.
class MaldrekFramework
{
public:
    static constexpr int majorVersion = 0;
    static constexpr int minorVersion = 7;
    static constexpr int commitNumber = 3195;
    static inline const std::string fullversion =
        std::to_string(majorVersion) + "." + std::to_string(minorVersion) + "." + std::to_string(commitNumber);

    static inline const std::string frameworkAssetsPath = "Z_External/MaldrekFramework";
    static inline const std::string frameworkPath = "Assets/" + frameworkAssetsPath;
    static inline const std::string resourcesPath = frameworkPath + "/Resources";

    /// The framework asset at resourcesPath/resourceFolder/resourceName (no folder when it is ""); none when
    /// there is none.
    template <typename T>
    static std::shared_ptr<T> LoadFrameworkAsset(std::string_view resourceName, std::string_view resourceFolder)
    {
        std::string path = resourcesPath;
        if (!resourceFolder.empty())
            path.append("/").append(resourceFolder);
        path.append("/").append(resourceName);
        return Engine::Assets::Load<T>(path);
    }

    /// Saving framework assets is an authoring step; the game does nothing here.
    template <typename T>
    static void CreateFrameworkAsset(const T& asset, std::string_view resourceFolder)
    {
        (void)asset;
        (void)resourceFolder;
    }
};

} // namespace Maldrek
