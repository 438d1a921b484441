#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Engine
{

/// A named settings object stored in the data folder and loaded by path, such as "Debug/DebugLogData".
/// Its fields come from its type's `Describe`, like a component's.
class DataAsset : public Object
{
public:
    const std::string& AssetPath() const { return assetPath; }
    void SetAssetPath(std::string path) { assetPath = std::move(path); }
    std::string DisplayName() const override { return assetPath.empty() ? std::string("(data)") : assetPath; }

private:
    std::string assetPath;
};

} // namespace Engine
