#pragma once

// Private to engine/render: the source of the drawing system's shader programs.

#include <string>

namespace Engine::Gl
{

/// The kinds of surface the scene shader draws; each is a variant of one program.
enum class SurfaceKind
{
    Standard,
    Unlit,
    Road,
    Character,
    Blended,
    BlendedLit,
};

struct ProgramSource
{
    std::string vertex;
    std::string fragment;
};

/// The scene program for a surface, skinned or not, with a main texture or without, looking the sun's shadow up or
/// not (`shadowed`: an unshadowed lit surface is in full sun); `shadowPass` gives the depth-only variant.
ProgramSource SceneProgram(SurfaceKind kind, bool skinned, bool shadowPass, bool textured, bool shadowed);
/// The sky's gradient over the whole view.
ProgramSource SkyProgram();
/// Coloured lines in normalised device coordinates.
ProgramSource LineProgram();
/// The scene copied over the whole view, its edges softened.
ProgramSource EdgeFilterProgram();

/// Attribute locations shared by the scene programs and the meshes' vertex arrays.
enum Attribute : unsigned
{
    Position = 0,
    Normal = 1,
    UV = 2,
    VertexColor = 3,
    Bones = 4,
    Weights = 5,
    Model0 = 6, ///< The top three rows of the instance's affine matrix, 6 to 8.
};

constexpr unsigned ModelRows = 3;

constexpr int MaximumExtraLights = 3;
constexpr int CharacterSlots = 6;

} // namespace Engine::Gl
