/*
 * Encodes a canvas as PNG through a temporary engine texture and stores the bytes in the data
 * folder.
 */
#include "content/export/ImageFile.h"

#include "content/textures/Canvas.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace Content
{

std::vector<std::uint8_t> EncodeImage(const Canvas& canvas)
{
    const auto texture = Engine::Texture::Create(canvas.Width(), canvas.Height(), Engine::TextureFormat::RGBA32, false);
    if (!texture)
        return {};
    texture->SetPixels(canvas.Pixels());
    return texture->EncodeToPNG();
}

bool WriteImage(const std::string& path, const Canvas& canvas)
{
    const std::vector<std::uint8_t> bytes = EncodeImage(canvas);
    // No bytes means the encoding failed; the write is then skipped, leaving any earlier file
    // untouched.
    return !bytes.empty() && Engine::Assets::WriteBytes(path + ".png", bytes);
}

} // namespace Content
