#pragma once

// Private to the drawing code of the engine (the scene and the UI): how a texture goes to the graphics card.

#include <GLES3/gl3.h>

namespace Engine
{
class Texture;
}

namespace Engine::Gl
{

/// Writes a texture's pixels into a card texture, with its mipmaps, filtering and wrapping.
void WriteTexture(GLuint cardTexture, const Texture& texture);

} // namespace Engine::Gl
