#pragma once

#include "content/textures/Canvas.h"
#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class GraphicsContext;
class RenderSystem;
} // namespace Engine

namespace Content
{

/// One mesh of a picture, where it stands in the picture's space.
struct PicturePiece
{
    PicturePiece(std::shared_ptr<Engine::Mesh> mesh, std::vector<std::shared_ptr<Engine::Material>> materials,
                 Engine::Vector3 at = {})
        : mesh(std::move(mesh))
        , materials(std::move(materials))
        , at(at)
    {
    }

    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    Engine::Vector3 at{};
};

/// The sphere that a picture shows whole.
struct Framing
{
    Engine::Vector3 center;
    float radius = 1;
};

/// How an item is pictured: its own meshes and materials, seen from `view` (the direction from the subject to
/// the camera), framed on the meshes' bounds unless `framing` is given, with the rider's colours as given.
struct Picture
{
    Picture(std::vector<PicturePiece> pieces, Engine::Vector3 view, std::optional<Framing> framing = std::nullopt)
        : pieces(std::move(pieces))
        , view(view)
        , framing(framing)
    {
    }

    std::vector<PicturePiece> pieces;
    Engine::Vector3 view{0, 0, 1};
    std::optional<Framing> framing;
    Engine::Color skin = Engine::Color::FromRgb24(0xD69B78);
    Engine::Color hair = Engine::Color::FromRgb24(0x5B3A2B);
    Engine::Color eyes = Engine::Color::FromRgb24(0x2B2440);
};

/// Draws pictures of items off screen, lit by a sun, on a clear background. Without an OpenGL ES 3 surface it
/// warns once, and each picture is a plain disc.
class ItemPhotographer
{
public:
    static constexpr int Pixels = 192; ///< Each side.

    ItemPhotographer();
    ~ItemPhotographer();
    ItemPhotographer(const ItemPhotographer&) = delete;
    ItemPhotographer& operator=(const ItemPhotographer&) = delete;

    /// Writes the picture as the PNG texture at `texture` (a path without its extension).
    void Write(const Picture& picture, const std::string& texture);
    /// The same over a cream card with a rim, as the categories are shown.
    void WriteOnCard(const Picture& picture, const std::string& texture);

    Canvas Take(const Picture& picture);

private:
    std::unique_ptr<Engine::GraphicsContext> context;
    std::unique_ptr<Engine::RenderSystem> renderer;
};

} // namespace Content
