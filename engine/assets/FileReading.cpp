/*
 * Reads a file in one go: opening it at the end makes the first position its size, and a read
 * shorter than that size gives none, not partial text.
 */
#include "engine/assets/FileReading.h"

#include <fstream>

namespace Engine
{

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream)
        return std::nullopt;
    const std::streamoff size = stream.tellg();
    if (size < 0)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    stream.seekg(0);
    stream.read(text.data(), size);
    if (stream.gcount() != size)
        return std::nullopt;
    return text;
}

} // namespace Engine
