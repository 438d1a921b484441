#pragma once

// Private to the drawing code of the engine (the scene and the UI): how textures and shader programs go to the
// graphics card.

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>

namespace Engine
{
class Texture;
}

namespace Engine::Gl
{

/// GL's drawing calls take an offset into the bound buffer where they once took a pointer.
inline const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Writes a texture's pixels into a card texture, with its mipmaps, filtering and wrapping.
void WriteTexture(GLuint cardTexture, const Texture& texture);

/// Compiles and links a program from its two stages; 0, with `log` set to the compiler's or linker's words,
/// when it fails.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& log);

} // namespace Engine::Gl
