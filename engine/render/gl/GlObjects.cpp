/*
 * Writes engine textures into GL texture objects and builds GL programs from source text.
 * BuildProgram compiles the two stages in turn, links them and gives back either a program that
 * the caller must delete or 0 with the log filled in. Both work on the current GL context, and
 * WriteTexture leaves its texture bound to the active unit.
 */
#include "engine/render/gl/GlObjects.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine::Gl
{

namespace
{
/// A shader's or a program's log, read into a bounded buffer.
template <typename ReadLog>
std::string InfoLog(GLuint object, ReadLog&& read)
{
    std::string log(2048, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(log.size()), &length, log.data());
    // GL's length leaves out the closing zero, so the string ends at the last character of the
    // log.
    log.resize(static_cast<std::size_t>(std::max<GLsizei>(length, 0)));
    return log;
}

GLuint Compile(GLenum stage, const std::string& source, std::string& log)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;
    log = InfoLog(shader, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
}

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
                 texture.CardPixels().data());
    // One flag decides both the mipmaps and the filter: a filter that reads mipmaps makes a
    // texture without them incomplete, and it then samples as black.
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

GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& log)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, log);
    // The fragment stage is not tried once the vertex stage has failed, so the log keeps the first
    // message.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, log) : 0;
    GLuint program = 0;
    if (vertex && fragment)
    {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked)
        {
            log = InfoLog(program, glGetProgramInfoLog);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // GL ignores a delete of 0, and a shader still attached to a live program is only marked and
    // goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

} // namespace Engine::Gl
