#pragma once

#include <memory>
#include <string>

namespace Engine
{

/// An OpenGL ES 3 context and the surface it draws to: a window's, or an offscreen one for tests and tools.
/// The drawing system renders into it; the device shows it.
class GraphicsContext
{
public:
    virtual ~GraphicsContext() = default;

    /// The surface's size in pixels, which on a dense screen is larger than the window's size in points.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void MakeCurrent() = 0;
    virtual void SwapBuffers() = 0;

    /// The name of the OpenGL implementation, for messages.
    const std::string& RendererName() const { return rendererName; }
    /// True for a renderer that draws on the processor, where triangles are the budget.
    bool IsSoftware() const;

    /// An offscreen surface of the given size on SDL's offscreen video driver. None, with `failure` set to
    /// one line that says why, when there is no usable OpenGL ES 3.
    static std::unique_ptr<GraphicsContext> OpenOffscreen(int width, int height, std::string& failure);

    /// Keeps the graphics driver loaded until the process ends, so that what it keeps for the process's life is
    /// reported under its own name, and left out, by the leak checker. A program that opens surfaces of its own
    /// (the tests, the bake's pictures, the playtest) calls it once its first surface is open.
    static void KeepDriverLoaded();

protected:
    std::string rendererName;
};

} // namespace Engine
