/*
 * Copies the engine's default font faces from their system paths into the data folder.
 */
#include "content/fonts/Fonts.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/ui/Font.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace Content
{

void CopyFonts()
{
    for (const Engine::FontFaceFile& face : Engine::Font::DefaultFaceFiles())
    {
        // A face without a data path has no destination here.
        if (!face.dataPath)
            continue;
        std::ifstream file(face.systemPath, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // A file that cannot be opened also yields no bytes, so missing and empty fonts both end
        // here, and the remaining faces are still copied.
        if (bytes.empty())
        {
            Engine::Console::Error(fmt::format(
                "The font {} cannot be read; install the font packages that packages.txt lists", face.systemPath));
            continue;
        }
        Engine::Assets::WriteBytes(face.dataPath, bytes);
    }
}

} // namespace Content
