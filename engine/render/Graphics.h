#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace Engine
{

class RenderTexture;
class Texture;

/// What the last frame cost the graphics card: the draws of meshes and their triangles, counted by the drawing
/// system as it issues them. The totals include the shadow pass, which is also given on its own.
struct FrameStats
{
    int drawCalls = 0;
    int triangles = 0;
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;
    int visibleRenderers = 0; ///< Renderers seen or casting a shadow, after culling.
    int uploads = 0;          ///< Meshes and textures put on the card, which a software renderer pays for at once.
    int programsBuilt = 0;
};

/// One mesh's share of a frame, as the drawing system counts it when asked to (`RenderSystem::CountMeshes`): what to
/// make lighter first.
struct MeshTally
{
    std::string mesh; ///< Its data-folder path, else its name.
    int viewTriangles = 0;
    int viewInstances = 0; ///< Renderers that drew it in the view.
    int shadowTriangles = 0;
    int shadowInstances = 0;

    int Triangles() const { return viewTriangles + shadowTriangles; }
};

/// The drawing system's services to code outside it: reading pixels back and copying them. Each works only
/// while a drawing system runs; without one it logs an error and changes nothing.
class Graphics
{
public:
    /// Reads a block of pixels, rows from the bottom up, from a render texture or, for none, from the frame
    /// drawn last. False when the block is not wholly inside it.
    static bool ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color32>& pixels);

    /// Copies a block of a render texture to (destX, destY) of a texture, on the graphics card and in memory.
    static void CopyTexture(const RenderTexture& source, const Rect& block, Texture& destination, int destX, int destY);

    static FrameStats LastFrame();
    static bool Available();

    /// The drawing system behind these calls.
    class Backend
    {
    public:
        virtual ~Backend() = default;
        virtual bool ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color32>& pixels) = 0;
        virtual FrameStats LastFrame() const = 0;
    };
    static void SetBackend(Backend* backend);
    /// Takes the backend away, if it is still this one.
    static void RemoveBackend(const Backend* backend);
};

} // namespace Engine
