#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace Engine
{

/// A named settings object stored in the data folder and loaded by path, such as "Debug/DebugLogData".
/// Its fields come from its type's `Describe`, like a component's. A data asset is always held by a shared
/// pointer (the asset cache's, or its maker's), so it can hand one out for itself.
class DataAsset : public Object, public std::enable_shared_from_this<DataAsset>
{
public:
    const std::string& AssetPath() const { return assetPath; }
    void SetAssetPath(std::string path) { assetPath = std::move(path); }
    std::string DisplayName() const override { return assetPath.empty() ? std::string("(data)") : assetPath; }

private:
    std::string assetPath;
};

} // namespace Engine
