#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Maldrek::Rendering
{

/// A line strip over the screen, for development overlays: segments join consecutive positions, and one
/// more closes the strip when `loop` is set. Positions are in pixels from the bottom left or already
/// normalised to the screen, as `worldSpace` says. It draws through the engine's overlay each frame, in `color`,
/// over everything else.
class LineRenderer2D : public Engine::Behaviour
{
public:
    enum class EWorldSpace : std::int32_t
    {
        eNormal = 0,     ///< Normalised screen coordinates, 0 to 1.
        eScreenSize = 1, ///< Pixels.
    };

    /// One segment in normalised screen coordinates.
    struct Segment
    {
        Engine::Vector2 start;
        Engine::Vector2 end;

        bool operator==(const Segment&) const = default;
    };

    static void Describe(auto& fields)
    {
        fields("positions", &LineRenderer2D::positions);
        fields("loop", &LineRenderer2D::loop);
        fields("color", &LineRenderer2D::color);
        fields("material", &LineRenderer2D::material);
        fields("worldSpace", &LineRenderer2D::worldSpace);
    }

    /// The segments of the strip on a screen of that many pixels; none with fewer than two positions.
    std::vector<Segment> Segments(Engine::Vector2 screenSize) const;

    std::vector<Engine::Vector2> positions;
    bool loop = false;
    Engine::Color color = Engine::Color::Black;
    /// Made at the start hook when none is set; without one nothing is drawn.
    std::shared_ptr<Engine::Material> material;
    EWorldSpace worldSpace = EWorldSpace::eScreenSize;

protected:
    void OnComponentStarted() override;
    void OnOverlay() override;

private:
    Engine::Vector2 Normalised(Engine::Vector2 position, Engine::Vector2 screenSize) const;
};

} // namespace Maldrek::Rendering
