#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Content
{

class Canvas;

/// A canvas as a PNG file, as the engine's textures read it.
std::vector<std::uint8_t> EncodeImage(const Canvas& canvas);

/// Writes "path.png" into the data folder; false, after an error, when it cannot.
bool WriteImage(const std::string& path, const Canvas& canvas);

} // namespace Content
