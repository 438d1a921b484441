#pragma once

#include "content/shapes/Lod.h"
#include "engine/core/Maths.h"
#include "engine/render/Mesh.h"

#include <string>

namespace Engine
{
class SceneObject;
}

namespace Content
{

/// The bicycle's measurements, in metres, as it stands upright on the ground: y up, z forward, the origin on the
/// ground halfway between the two tyres' contacts, so that the bicycle leans about the line they stand on.
namespace Bike
{
inline constexpr float WheelRadius = 0.34f; ///< To the outside of the tyre.
inline constexpr float TyreThickness = 0.05f;
inline constexpr float Wheelbase = 1.04f;
inline constexpr Engine::Vector3 RearAxle{0, WheelRadius, -Wheelbase / 2};
inline constexpr Engine::Vector3 FrontAxle{0, WheelRadius, Wheelbase / 2};
inline constexpr Engine::Vector3 BottomBracket{0, 0.30f, -0.09f};
inline constexpr Engine::Vector3 SeatCluster{0, 0.76f, -0.245f};
inline constexpr Engine::Vector3 SaddleTop{0, 0.925f, -0.29f};
inline constexpr Engine::Vector3 HeadTop{0, 0.84f, 0.335f};
inline constexpr Engine::Vector3 HeadBottom{0, 0.72f, 0.375f};
inline constexpr float CrankLength = 0.17f;
inline constexpr float PedalOut = 0.135f; ///< From the middle of the bicycle to the middle of a pedal.
inline constexpr Engine::Vector3 RightGrip{0.27f, 0.975f, 0.25f};
inline constexpr Engine::Vector3 AnkleOverPedal{0, 0.085f, -0.035f}; ///< Where the ankle rides, from a pedal.
inline constexpr float ToesDown = 27.5f; ///< Degrees: a foot on a pedal points its toes down as it does standing.
/// Where a closed hand holds a bar, from the wrist, in the hand's own axes (z toward the fingers, y the back).
inline constexpr Engine::Vector3 GripInHand{0, -0.033f, 0.05f};
} // namespace Bike

/// The shapes that the catalogue offers for the parts whose shape it changes; the first of each is the bicycle's own.
enum class FrameShape
{
    Diamond, ///< A road frame: level top tube.
    Cruiser, ///< A low top tube that curves down to the bottom bracket: easy to step through.
    Bmx,     ///< Fat tubes, a sloping top tube and a gusset at the head.
};
enum class TyreShape
{
    Slick,
    Knobbly, ///< Tread blocks all round.
    Balloon, ///< A fat tyre with a pale wall.
};
enum class SaddleShape
{
    Sport,
    Comfort, ///< Wide and padded, on springs.
    Bmx,     ///< Long, flat and slim.
};
enum class HandlebarShape
{
    Riser,    ///< Held at the grips of a bar with suspension.
    Bmx,      ///< A tall bar with a cross brace, held higher and closer (the grips of a bar without suspension).
    Bullhorn, ///< A flat bar whose ends turn forward; held at the same grips as the riser.
};
enum class CranksetShape
{
    Classic,
    Bmx,  ///< A small ring, thick arms and wide pedals.
    Disc, ///< A closed disc ring and slim pedals.
};
enum class PegsShape
{
    Short,
    Long,
    Knurled, ///< Long, with grip rings.
};

/// The eleven parts that the customisation swaps, and what holds them. The frame and the chain are built in the
/// bicycle's space above; every other part about the point it is mounted at (an axle, a spindle, the saddle's top,
/// the head tube's top), in the same axes.
/// Frame and fork: one material, its colour; from afar (`Detail::Far`), with fewer sides to its tubes.
Engine::Mesh BicycleFrame(FrameShape shape = FrameShape::Diamond, Detail detail = Detail::Near);
Engine::Mesh BicycleWheel(TyreShape shape = TyreShape::Slick); ///< Slot 0 the tyre, slot 1 rim, spokes and hub.
/// Chain ring, spindle and both crank arms, the right one pointing forward.
Engine::Mesh BicycleCrank(CranksetShape shape = CranksetShape::Classic);
/// The right pedal for 1, the left for -1, about its spindle.
Engine::Mesh BicyclePedal(float side, CranksetShape shape = CranksetShape::Classic);
Engine::Mesh BicycleChain(); ///< The chain and the rear sprocket.
Engine::Mesh BicycleBrake(bool front);
Engine::Mesh BicycleSaddle(SaddleShape shape = SaddleShape::Sport); ///< Saddle and seat post.
/// Stem, bar, grips, brake levers and bell.
Engine::Mesh BicycleHandlebar(HandlebarShape shape = HandlebarShape::Riser);
Engine::Mesh BicyclePegs(PegsShape shape = PegsShape::Short);

/// The part objects that the catalogue gives meshes to.
enum class BicyclePart
{
    Frame,
    Wheel,
    Crank,
    LeftPedal,
    RightPedal,
    Saddle,
    HandleBar,
    Pegs,
};
/// Writes a model for a part of "templates/Bicycle" (`bicycle`, its root), in the space of that part's object, as
/// the bicycle's own are written: `mesh` is built as the functions above build it.
void WriteBicyclePartModel(const Engine::SceneObject& bicycle, BicyclePart part, const std::string& path,
                           const Engine::Mesh& mesh);

/// Writes the models, the materials and "templates/Bicycle".
void MakeBicycle();

} // namespace Content
