#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine
{

/// The whole of a file, or none when it cannot be read. It touches nothing but the file, so any thread may call it;
/// a path from a data file goes through `Assets::Resolve` first.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

} // namespace Engine
