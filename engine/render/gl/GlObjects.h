#pragma once

// Private to the drawing code of the engine (the scene and the UI): how textures and shader programs go to the
// graphics card.

#include <GLES3/gl3.h>

#include <string>

namespace Engine
{
class Texture;
}

namespace Engine::Gl
{

/// Writes a texture's pixels into a card texture, with its mipmaps, filtering and wrapping.
void WriteTexture(GLuint cardTexture, const Texture& texture);

/// Compiles and links a program from its two stages; 0, with `log` set to the compiler's or linker's words,
/// when it fails.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& log);

} // namespace Engine::Gl
