/*
 * Uploads a texture's whole image as RGBA8 into a GL texture and sets its mipmaps, filters and
 * wrapping from the texture's settings; the GL texture stays bound to the active unit.
 */
#include "engine/render/gl/GlTexture.h"

#include "engine/render/Texture.h"

namespace Engine::Gl
{

namespace
{
GLint Minification(const Texture& texture, bool mipmaps)
{
    const bool point = texture.filterMode == FilterMode::Point;
    if (!mipmaps)
        return point ? GL_NEAREST : GL_LINEAR;
    if (point)
        return GL_NEAREST_MIPMAP_NEAREST;
    return texture.filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}
} // namespace

void WriteTexture(GLuint cardTexture, const Texture& texture)
{
    const Texture::Image& image = texture.GetImage();
    glBindTexture(GL_TEXTURE_2D, cardTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // The minification filter below follows the same flag, since a filter that reads mipmaps on a
    // texture without them makes it incomplete, and it samples as black.
    const bool mipmaps = texture.MipmapCount() > 1;
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Minification(texture, mipmaps));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Engine::Gl
