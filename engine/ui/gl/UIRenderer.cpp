/*
 * Draws the UI's triangles with one shader and one pair of streamed buffers over whatever the
 * bound framebuffer holds. Draw uploads the whole geometry once, then for each visible span sets
 * the clip, binds a texture and issues one indexed draw. Textures are copied to the card on first
 * use and kept by image id, stamped with the frame that used them. BeginFrame advances that frame
 * number, resets the draw count and drops stale copies, so it belongs before a frame's draws.
 * Construction, drawing, BeginFrame and destruction all need the OpenGL context to be current.
 */
#include "engine/ui/gl/UIRenderer.h"

#include "engine/core/Console.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/ui/UIGeometry.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace Engine::Gl
{

namespace
{
/// Frames after which a texture that nothing drew lets go of its card copy.
constexpr std::uint64_t UnusedFrames = 300;

// Must match the location numbers written in the vertex shader, since nothing looks the inputs up
// by name.
enum Attribute : GLuint
{
    Position = 0,
    UV = 1,
    VertexColor = 2,
    Shape = 3,
    Dissolve = 4,
    Shine = 5,
    EdgeColor = 6,
};

// Positions arrive in pixels of the UI's screen, with y going up, and are mapped to clip space: on
// a screen 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5.
constexpr const char* VertexSource = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aDissolve;
layout(location = 5) in vec4 aShine;
layout(location = 6) in vec4 aEdgeColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
out vec4 vShape;
out vec4 vDissolve;
out vec4 vShine;
out vec4 vEdgeColor;
void main()
{
    vUV = aUV;
    vColor = aColor;
    vShape = aShape;
    vDissolve = aDissolve;
    vShine = aShine;
    vEdgeColor = aEdgeColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Rounded corners come from the distance to a rounded rectangle, so their edges are smooth at any size. The dissolve
// thresholds a noise that belongs to the graphic (its cells scale with the graphic's height); the shine is a slanted
// band that its progress sweeps from before the left edge to past the right one.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
in vec2 vUV;
in vec4 vColor;
in vec4 vShape;
in vec4 vDissolve;
in vec4 vShine;
in vec4 vEdgeColor;
uniform sampler2D uTexture;
out vec4 fragColor;

const float NoiseCells = 6.0;
const float ShineSlant = 0.4;

float Hash(vec2 p)
{
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p)
{
    vec2 cell = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float bottom = mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), u.x);
    float top = mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), u.x);
    return mix(bottom, top, u.y);
}

void main()
{
    vec4 color = texture(uTexture, vUV) * vColor;

    float radius = vDissolve.w;
    if (radius > 0.0)
    {
        vec2 q = abs(vShape.xy) - vShape.zw + radius;
        float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        color.a *= clamp(0.5 - distance, 0.0, 1.0);
    }

    float amount = vDissolve.x;
    if (amount > 0.0)
    {
        float softness = max(vDissolve.y, 0.001);
        float edge = vDissolve.z;
        vec2 p = vShape.xy / max(vShape.w * 2.0, 1.0) * NoiseCells;
        float n = Noise(p) * 0.65 + Noise(p * 2.7 + 13.0) * 0.35;
        float threshold = amount * (1.0 + softness + edge) - softness - edge;
        float kept = smoothstep(threshold, threshold + softness, n);
        float lit = (1.0 - smoothstep(threshold + softness, threshold + softness + edge, n)) * clamp(amount * 10.0, 0.0, 1.0);
        color.rgb = mix(color.rgb, vEdgeColor.rgb, lit);
        color.a *= kept;
    }

    float width = vShine.y;
    if (width > 0.0)
    {
        float across = vShape.x / max(vShape.z * 2.0, 1.0) + 0.5 - vShape.y / max(vShape.w * 2.0, 1.0) * ShineSlant;
        float from = -width - ShineSlant * 0.5;
        float to = 1.0 + width + ShineSlant * 0.5;
        float place = mix(from, to, vShine.x);
        float band = 1.0 - smoothstep(0.0, width * 0.5, abs(across - place));
        color.rgb = mix(color.rgb, vec3(1.0), band * vShine.z);
    }

    fragColor = color;
}
)";

// Gives 0 after logging when the build fails. Draw then returns at once, so the application runs
// on without its UI being drawn.
GLuint Link()
{
    std::string log;
    const GLuint program = Gl::BuildProgram(VertexSource, FragmentSource, log);
    if (!program)
        Console::Error(fmt::format("The UI shader cannot be built: {}", log));
    return program;
}

// Describes one field of UIVertex to the vertex array and the array buffer that are bound at the
// time, so both must be bound first.
void DeclareAttribute(GLuint location, GLint size, GLenum type, GLboolean normalised, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalised, sizeof(UIVertex), BufferOffset(offset));
}
} // namespace

UIRenderer::UIRenderer()
{
    program = Link();
    if (program)
    {
        screenLocation = glGetUniformLocation(program, "uScreen");
        textureLocation = glGetUniformLocation(program, "uTexture");
    }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DeclareAttribute(Position, 2, GL_FLOAT, GL_FALSE, offsetof(UIVertex, position));
    DeclareAttribute(UV, 2, GL_FLOAT, GL_FALSE, offsetof(UIVertex, uv));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    DeclareAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UIVertex, color));
    // The shader reads xy as the offset from the graphic's centre and zw as half its size;
    // corners, dissolve noise and shine are all measured from these.
    DeclareAttribute(Shape, 4, GL_FLOAT, GL_FALSE, offsetof(UIVertex, shape));
    // Holds amount, softness, edge width and, in the last place, the corner radius, which takes
    // effect even when the dissolve amount is 0.
    DeclareAttribute(Dissolve, 4, GL_FLOAT, GL_FALSE, offsetof(UIVertex, dissolve));
    // Holds progress, width and strength; the shader does not read the fourth value. A width of 0
    // turns the shine off.
    DeclareAttribute(Shine, 4, GL_FLOAT, GL_FALSE, offsetof(UIVertex, shine));
    DeclareAttribute(EdgeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UIVertex, edgeColor));
    // The element buffer's binding is part of the vertex array's state, so Draw gets it back by
    // binding the array alone. The array buffer's binding is not, which is why Draw binds that one
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindVertexArray(0);

    // One opaque white texel: a span without a texture samples 1 everywhere, so the same shader
    // gives the plain vertex color.
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    // The default minifying filter expects mipmaps. This texture has a single level and would
    // count as incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UIRenderer::~UIRenderer()
{
    for (auto& [id, texture] : textures)
        glDeleteTextures(1, &texture.texture);
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

// Gives the card copy of the texture's image, writing it only when there is none yet or the
// image's revision has changed. Textures with the same image id share one copy.
GLuint UIRenderer::Upload(const Texture& texture)
{
    const Texture::Image& image = texture.GetImage();
    CardTexture& card = textures[image.gpuId];
    // Stamped before the early return, because a copy that is used but not rewritten must also be
    // kept by BeginFrame.
    card.lastUsed = frame;
    if (card.texture && card.revision == image.revision)
        return card.texture;
    if (!card.texture)
        glGenTextures(1, &card.texture);
    Gl::WriteTexture(card.texture, texture);
    card.revision = image.revision;
    // Comes after the write, which takes its data from the texture.
    texture.LetFilePixelsGo();
    return card.texture;
}

void UIRenderer::Draw(const UIGeometry& geometry, Vector2 screen)
{
    if (!program || geometry.Indices().empty())
        return;

    // The order of the spans alone decides what covers what, so depth is neither tested nor
    // written. Culling is off so that a mirrored graphic, whose winding is reversed, still shows.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives 0.5
    // + 1 * 0.5 = 1, where the color factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform2f(screenLocation, screen.x, screen.y);
    glUniform1i(textureLocation, 0);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Vertices().size() * sizeof(UIVertex)),
                 geometry.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Indices().size() * sizeof(std::uint32_t)),
                 geometry.Indices().data(), GL_STREAM_DRAW);

    // The viewport may hold the UI's screen at another size: clips scale with it.
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float toViewportX = static_cast<float>(viewport[2]) / screen.x;
    const float toViewportY = static_cast<float>(viewport[3]) / screen.y;

    for (const UIGeometry::Span& span : geometry.Spans())
    {
        if (span.clip)
        {
            const Rect& clip = *span.clip;
            // An empty clip hides the whole span; skipping it here also spares the texture upload
            // and the draw call.
            if (clip.width <= 0 || clip.height <= 0)
                continue;
            glEnable(GL_SCISSOR_TEST);
            // Rounded outwards, so a pixel that the clip only partly covers is kept. At a scale of
            // 2, a clip from 10.3 to 50.2 becomes 20.6 to 100.4, then 20 to 101, a width of 81.
            const auto left = static_cast<GLint>(std::floor(clip.XMin() * toViewportX));
            const auto bottom = static_cast<GLint>(std::floor(clip.YMin() * toViewportY));
            const auto right = static_cast<GLint>(std::ceil(clip.XMax() * toViewportX));
            const auto top = static_cast<GLint>(std::ceil(clip.YMax() * toViewportY));
            // The scissor box is in framebuffer pixels, not relative to the viewport, so the
            // viewport's corner is added.
            glScissor(viewport[0] + left, viewport[1] + bottom, right - left, top - bottom);
        }
        else
        {
            // The span before may have left its clip on.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, span.texture ? Upload(*span.texture) : whiteTexture);
        // The span counts in indices but OpenGL wants bytes: a first index of 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(span.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(std::size_t{span.firstIndex} * sizeof(std::uint32_t)));
        ++drawCalls;
    }

    // Clearing obeys both the scissor box and the depth mask, so either one left as it was would
    // spoil a later clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

void UIRenderer::BeginFrame()
{
    ++frame;
    drawCalls = 0;
    std::erase_if(textures,
                  [this](auto& entry)
                  {
                      // The frame number has already advanced: a copy last used in frame 10 stays
                      // through frame 309 and goes in frame 310. If its texture is drawn again,
                      // Upload finds no entry and writes a new copy.
                      if (frame - entry.second.lastUsed < UnusedFrames)
                          return false;
                      glDeleteTextures(1, &entry.second.texture);
                      return true;
                  });
}

} // namespace Engine::Gl
