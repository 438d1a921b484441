#pragma once

// Private to engine/ui: the OpenGL ES 3 side of the UI, which draws a frame's UI triangles over what is drawn already.

#include "engine/core/Maths.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

namespace Engine
{
class Texture;
class UIGeometry;
} // namespace Engine

namespace Engine::Gl
{

class UIRenderer
{
public:
    UIRenderer();
    ~UIRenderer();

    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    /// Draws into the framebuffer that is bound, whose viewport shows `screen` (pixels of the UI's screen).
    void Draw(const UIGeometry& geometry, Vector2 screen);
    /// Starts a frame: lets go of the card copies of textures that no frame has drawn for a while.
    void BeginFrame();

    /// Of the frame so far.
    int DrawCalls() const { return drawCalls; }

private:
    struct CardTexture
    {
        GLuint texture = 0;
        std::uint64_t revision = 0;
        std::uint64_t lastUsed = 0;
    };

    GLuint Upload(const Texture& texture);

    GLuint program = 0;
    GLint screenLocation = -1;
    GLint textureLocation = -1;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint whiteTexture = 0;
    std::unordered_map<std::uint64_t, CardTexture> textures; ///< By the id of the image they copy.
    std::uint64_t frame = 0;
    int drawCalls = 0;
};

} // namespace Engine::Gl
