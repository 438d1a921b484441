/*
 * Lays a stretch of road and its two sidewalks as rows of equal pieces that start at z = 0. Both
 * meshes take their piece count from one helper, so for one length they end at the same z, and
 * their slabs share a bottom at -RoadDepth, so no gap opens under the kerb.
 */
#include "content/street/Ground.h"

#include "content/paint/Palette.h"
#include "content/shapes/MeshBuilder.h"

#include <cmath>

namespace Content
{

namespace
{
constexpr float RoadDepth = 0.4f; ///< The road's slab reaches this far under its surface.

// Rounds up and gives at least one piece: a length of 10 makes 3 pieces, so the mesh runs on to z
// = 12.
int PiecesFor(float length)
{
    return std::max(1, static_cast<int>(std::ceil(length / Street::PieceLength)));
}
} // namespace

Engine::Mesh RoadSurface(float length)
{
    MeshBuilder road;
    road.Paint(Engine::Color::White)
        .Slab({Street::RoadWidth, RoadDepth, Street::PieceLength})
        .At({0, -RoadDepth, Street::PieceLength / 2})
        .Repeated(PiecesFor(length), {0, 0, Street::PieceLength});
    return road.Build("Road");
}

Engine::Mesh Sidewalks(float length)
{
    using namespace Street;
    const int pieces = PiecesFor(length);
    const Engine::Color kerb = Palette::Lit(Palette::Paving, 0.35f);
    const float walk = SidewalkWidth - KerbWidth;

    MeshBuilder ground;
    for (const float side : {-1.0f, 1.0f})
    {
        const float kerbX = side * (RoadWidth / 2 + KerbWidth / 2);
        const float walkX = side * (RoadWidth / 2 + KerbWidth + walk / 2);
        ground.Paint(kerb)
            .Slab({KerbWidth, KerbHeight + RoadDepth, PieceLength}, 0.03f)
            .At({kerbX, -RoadDepth, PieceLength / 2})
            .Repeated(pieces, {0, 0, PieceLength});
        // The paving's top lies at 0.16, 2 cm below the kerb's.
        ground.Paint(Palette::Paving)
            .Slab({walk, KerbHeight + RoadDepth - 0.02f, PieceLength})
            .At({walkX, -RoadDepth, PieceLength / 2})
            .Repeated(pieces, {0, 0, PieceLength});
    }
    return ground.Build("Sidewalks");
}

} // namespace Content
