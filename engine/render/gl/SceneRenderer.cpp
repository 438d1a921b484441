/*
 * Draws the scene of each frame with OpenGL ES and keeps the GL copies of the meshes, textures and
 * programs it needs. RenderFrame frees the copies of dead assets, sizes the targets, warms up
 * programs for new scenes and runs RenderCamera for the cameras that are not painted over.
 * RenderCamera fills `pass`, culls renderers into item lists, and draws shadows, opaque items, sky
 * and blended items, with DrawItems turning each list into instanced batches. The UI draws between
 * RenderFrame and FinishFrame, which adds the overlay. The steps share GL state, so their order
 * matters.
 */
#include "engine/render/gl/SceneRenderer.h"

#include "engine/core/Console.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBendController.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine::Gl
{

namespace
{
using Vertex = PackedVertex;

/// Per instance: the top three rows of the model matrix, which is affine. The vertex shader turns normals by the
/// matrix's cofactors, so that the instance needs no normal matrix of its own.
constexpr int InstanceFloats = 12;
constexpr GLsizei InstanceStride = InstanceFloats * sizeof(float);
constexpr int LineFloats = 6; ///< x, y, r, g, b, a.
// The bone buffer is allocated once at this full size; a skinned draw rewrites only as much of its
// start as it has bones.
constexpr std::size_t BoneBytes = sizeof(Matrix4) * Mesh::MaximumBones;

/// The road's textures: the lane lines' colours and their bumps.
constexpr const char* LinesProperty = "_Lines";
constexpr const char* NormalLinesProperty = "_Normal_Lines";

// The scene programs share these units. Their samplers are set to the same numbers, so a texture
// bound for one program lies where the next one looks for it.
constexpr int MainTextureUnit = 0;
constexpr int ShadowUnit = 1;
constexpr int LinesUnit = 2;
constexpr int NormalLinesUnit = 3;
constexpr GLuint BonesBinding = 0;

/// The shadow map lies this far behind the view's sphere toward the sun, so that tall casters outside it
/// still cast into it.
constexpr float ShadowBackOff = 80;
// The factor scales with a face's slope as seen from the sun and the units add a fixed step.
// Together they push the stored depth back, so that a lit face does not shadow itself.
constexpr GLfloat ShadowOffsetFactor = 2;
/// How far below its foot a caster's shadow is looked for, and the lowest sun that the look takes into account.
constexpr float ShadowFall = 3;
// ShadowVolume divides by the sun's height, so this floor bounds the sweep to ten times the drop,
// even for a sun on the horizon or below it.
constexpr float MinimumSunHeight = 0.1f;
constexpr GLfloat ShadowOffsetUnits = 4;
/// Shadows fade out from this share of the shadow distance to its end, so that where they stop does not show.
constexpr float ShadowFadeStart = 0.8f;
/// A software renderer sets triangles up on the calling thread and shades their pixels on its own threads only once
/// the commands are handed over; the opaque pass hands them over each time it has issued this many triangles, so
/// that the pixels of the nearest are shaded while the rest are still being set up.
constexpr int SoftwareHandOverTriangles = 6000;

float Squared(float value)
{
    return value * value;
}

Vector3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

// Blending is asked about first, so a blended shader does not count as Road or Character whatever
// its name. A name that matches nothing falls to Standard, which is lit.
SurfaceKind KindOf(const Material& material)
{
    const std::string& shader = material.GetShader().Name();
    if (material.GetShader().IsBlended())
        return material.GetShader().IsLit() ? SurfaceKind::BlendedLit : SurfaceKind::Blended;
    if (shader == "Unlit")
        return SurfaceKind::Unlit;
    if (shader == "Road")
        return SurfaceKind::Road;
    if (shader == "Character")
        return SurfaceKind::Character;
    return SurfaceKind::Standard;
}

// A program that fails keeps id 0 and is marked, and it is stored like any other, so that the
// error is logged once and later draws skip it instead of building it again. A uniform that a
// variant does not use gets location -1, which GL ignores when it is set. UseMaterial also reads
// -1 for `planeScale` or `slots` as the sign that the program is not a road's or a character's.
Program Link(const ProgramSource& source, const char* what)
{
    Program program;
    std::string log;
    program.id = BuildProgram(source.vertex, source.fragment, log);
    if (!program.id)
    {
        Console::Error(fmt::format("The {} shader cannot be built: {}", what, log));
        program.failed = true;
        return program;
    }

    const auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
    program.viewProjection = at("uViewProjection");
    program.shadowMatrix = at("uShadowMatrix");
    program.bendPivot = at("uBendPivot");
    program.bendAmount = at("uBendAmount");
    program.color = at("uColor");
    program.mainTex = at("uMainTex");
    program.cameraPosition = at("uCameraPosition");
    program.hazeColor = at("uHazeColor");
    program.haze = at("uHaze");
    program.sunDirection = at("uSunDirection");
    program.sunColor = at("uSunColor");
    program.shadowStrength = at("uShadowStrength");
    program.shadowFade = at("uShadowFade");
    program.shadowMap = at("uShadowMap");
    program.extraDirections = at("uExtraDirections");
    program.extraColors = at("uExtraColors");
    program.ambientSky = at("uAmbientSky");
    program.ambientGround = at("uAmbientGround");
    program.lines = at("uLines");
    program.normalLines = at("uNormalLines");
    program.hasLines = at("uHasLines");
    program.hasNormalLines = at("uHasNormalLines");
    program.planeScale = at("uPlaneScale");
    program.slots = at("uSlots");
    program.inverseViewProjection = at("uInverseViewProjection");
    program.frame = at("uFrame");
    program.texel = at("uTexel");
    program.zenith = at("uZenith");
    program.horizon = at("uHorizon");
    // The block exists only in skinned variants. GLSL ES 3.00 cannot name the binding in the
    // shader text, so it is set here, once for each program.
    const GLuint bones = glGetUniformBlockIndex(program.id, "Bones");
    if (bones != GL_INVALID_INDEX)
        glUniformBlockBinding(program.id, bones, BonesBinding);
    return program;
}

void DeleteTarget(Target& target)
{
    // `samples` tells what `color` names, as a renderbuffer and a texture are deleted by different
    // calls. The reset at the end leaves framebuffer 0, which the renderer reads as having no
    // framebuffer of its own.
    glDeleteFramebuffers(1, &target.framebuffer);
    if (target.samples > 0)
        glDeleteRenderbuffers(1, &target.color);
    else
        glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
    target = {};
}

/// A framebuffer of the size: multisampled renderbuffers when `samples` > 1, else a colour texture.
Target MakeTarget(int width, int height, int samples)
{
    Target target;
    target.width = width;
    target.height = height;
    // One sample or fewer is stored as 0, so `samples > 0` is the one test that tells a
    // multisampled target from a plain one.
    target.samples = samples > 1 ? samples : 0;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (target.samples > 0)
    {
        glGenRenderbuffers(1, &target.color);
        glBindRenderbuffer(GL_RENDERBUFFER, target.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
    }
    else
    {
        glGenTextures(1, &target.color);
        glBindTexture(GL_TEXTURE_2D, target.color);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        // The edge filter reads this texture between its pixels, which needs linear filtering;
        // clamping keeps a read past the border from coming round from the other side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    }
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    if (target.samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, GL_DEPTH_COMPONENT24, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Console::Error(fmt::format("A drawing surface of {} x {} cannot be made", width, height));
    return target;
}

/// The planes of a view's frustum, each (normal, distance) with the inside positive.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& viewProjection)
{
    // After the transpose m[i] is row i of the matrix. A point is inside when each of its clip
    // coordinates lies between -w and w, so row 3 plus row 0 gives the left plane and row 3 minus
    // row 0 the right, followed by bottom, top, near and far. Dividing by the length of the normal
    // turns the fourth number into a distance in world units.
    const Matrix4 m = glm::transpose(viewProjection);
    std::array<Vector4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vector4& plane : planes)
        plane /= Magnitude(Vector3(plane));
    return planes;
}

bool InsideFrustum(const std::array<Vector4, 6>& planes, const Bounds& box)
{
    for (const Vector4& plane : planes)
    {
        const Vector3 normal(plane);
        // How far the box sticks out from its centre along the normal: with the normal (0, 1, 0)
        // and extents (2, 3, 4) it is 3. The box is dropped only when it lies wholly outside one
        // plane. One near a corner of the frustum may pass though it shows nothing, which costs a
        // draw but leaves no hole in the picture.
        const float reach = Dot(glm::abs(normal), box.extents);
        if (Dot(normal, box.center) + plane.w + reach < 0)
            return false;
    }
    return true;
}

/// The box of a world box once the world has bent: it sinks between the drop at its nearest and its
/// farthest horizontal distance from the pivot.
Bounds Bent(const Bounds& box, Vector3 pivot, float amount)
{
    if (amount == 0)
        return box;
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    // Zero when the pivot lies within the box on that axis, else the gap to the nearer side. A box
    // from x 10 to 20 and z -5 to 5, with the pivot at the origin, has near distances (10, 0) and
    // far ones (20, 5). At an amount of 0.0004 its top sinks by 0.04 and its bottom by 0.17.
    const float nearX = std::max({min.x - pivot.x, 0.0f, pivot.x - max.x});
    const float nearZ = std::max({min.z - pivot.z, 0.0f, pivot.z - max.z});
    const float farX = std::max(std::abs(min.x - pivot.x), std::abs(max.x - pivot.x));
    const float farZ = std::max(std::abs(min.z - pivot.z), std::abs(max.z - pivot.z));
    const float nearDrop = amount * (nearX * nearX + nearZ * nearZ);
    const float farDrop = amount * (farX * farX + farZ * farZ);
    return Bounds::FromMinMax({min.x, min.y - farDrop, min.z}, {max.x, max.y - nearDrop, max.z});
}

/// The bent world's ground is the plane through the pivot, bent; it is taken to lie this far lower, so that what
/// stands a little below the pivot's foot (a kerb, a dip in the road) is never lost over the horizon.
constexpr float HorizonAllowance = 1;

/// The bent ground seen from an eye: what it hides lies beyond the horizon and below the line of sight that
/// grazes it. Off when the world is flat, the view is orthographic or the eye is not above the ground.
struct Horizon
{
    bool on = false;
    Vector3 eye{0, 0, 0};
    Vector3 pivot{0, 0, 0};
    float amount = 0;
    float eyeHeight = 0; ///< Of the eye over the bent ground under it.

    /// Whether the bent ground hides a point: the sight line from the eye dips under the ground on the way. Along
    /// the line the height over the ground is a parabola in the fraction of the way, opening upward.
    bool Hides(Vector3 point) const
    {
        // `u` is the eye's offset from the pivot and `v` the way from the eye to the point. At a
        // fraction t of the way the height over the ground is a x t x t + b x t + c, which gives c
        // at the eye and a + b + c at the point.
        const float ux = eye.x - pivot.x;
        const float uz = eye.z - pivot.z;
        const float vx = point.x - eye.x;
        const float vz = point.z - eye.z;
        const float a = amount * (vx * vx + vz * vz);
        const float b = point.y - eye.y + 2 * amount * (ux * vx + uz * vz);
        const float c = eyeHeight;
        if (a + b + c < 0)
            return true; // Under the ground itself.
        // The lowest height is at t = -b / 2a, which lies strictly between the ends only when b is
        // negative and -b is less than 2a. With a = 0 the point is straight above or below the
        // eye, and the division further down could not be done.
        if (a <= 0 || b >= 0 || -b >= 2 * a)
            return false; // The lowest point of the way lies at an end, and both ends are above the ground.
        // With an amount of 0.0004, an eye over the pivot at a height of 4 and a point 200 m off
        // and 18 m lower, a is 16, b is -18 and c is 4. The point stands 2 m above the ground, yet
        // the lowest height on the way is 4 - 324 / 64, about -1.06, so it is hidden.
        return c - b * b / (4 * a) < 0;
    }

    /// Whether the bent ground hides a whole bent box: what it hides from one eye is convex (the ground and what
    /// lies under it is), so the box is hidden when its eight corners are.
    bool Hides(const Bounds& box) const
    {
        if (!on)
            return false;
        const Vector3 min = box.Min();
        const Vector3 max = box.Max();
        // The three bits of `corner` choose the lower or the upper end on x, y and z: 5 takes
        // max.x, min.y and max.z. One corner that shows is enough to keep the box.
        for (int corner = 0; corner < 8; ++corner)
            if (!Hides(Vector3{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z}))
                return false;
        return true;
    }
};

Horizon HorizonOf(const Camera& camera, Vector3 pivot, float amount)
{
    Horizon horizon;
    horizon.eye = camera.Owner().Position();
    horizon.pivot = pivot;
    horizon.amount = amount;
    const float dx = horizon.eye.x - pivot.x;
    const float dz = horizon.eye.z - pivot.z;
    // The ground under the eye has itself sunk. An eye 3 m above the pivot and 50 m away from it,
    // at an amount of 0.0004, stands over ground that is 1 m lower by the bend and 1 m by the
    // allowance, so its height is 5.
    horizon.eyeHeight = horizon.eye.y - (pivot.y - HorizonAllowance - amount * (dx * dx + dz * dz));
    horizon.on = amount > 0 && !camera.orthographic && horizon.eyeHeight > 0;
    return horizon;
}

/// The box that a caster's shadow can fall in: its own, swept away from the sun until it has sunk below its foot
/// by `ShadowFall`, so that a shadow cast down a step or a slope is still caught.
Bounds ShadowVolume(const Bounds& box, Vector3 towardSun)
{
    // `towardSun.y` is the drop for each metre along the ray. A box 2 m high under a sun with y =
    // 0.5 is swept (2 + 3) / 0.5 = 10 m, which takes it 5 m down. The result is one upright box
    // round both ends of the sweep, so it is larger than the shadow's true path.
    const float fall = (2 * box.extents.y + ShadowFall) / std::max(towardSun.y, MinimumSunHeight);
    const Vector3 far = -towardSun * fall;
    return Bounds::FromMinMax(glm::min(box.Min(), box.Min() + far), glm::max(box.Max(), box.Max() + far));
}

/// Opaque draws sort by program, then material, then mesh, so that equal neighbours make one batch.
bool BatchOrder(const DrawItem& a, const DrawItem& b)
{
    // SameBatch compares neighbours only, so whatever it tells apart in a view pass must be a key
    // here ahead of the distance; otherwise equal items lie scattered and batches break up.
    // Pointers are compared just to bring equal ones together, and their order means nothing.
    if (a.skinned != b.skinned)
        return a.skinned < b.skinned;
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.textured != b.textured)
        return a.textured < b.textured;
    if (a.material != b.material)
        return a.material < b.material;
    if (a.mesh != b.mesh)
        return a.mesh < b.mesh;
    if (a.subMesh != b.subMesh)
        return a.subMesh < b.subMesh;
    if (a.mirrored != b.mirrored)
        return a.mirrored < b.mirrored;
    if (a.receiveShadows != b.receiveShadows)
        return a.receiveShadows < b.receiveShadows;
    // Nearest first inside a batch, so that what is hidden behind it fails the depth test before it is shaded.
    return a.distance < b.distance;
}

// Skinned items are drawn one by one, because the bone buffer holds one renderer's bones at a
// time. Mirrored ones are kept apart because the winding is set for a whole draw. In the shadow
// pass the material does not matter, as the depth program reads none, and only the culling of
// two-sided casters divides a mesh further.
bool SameBatch(const DrawItem& a, const DrawItem& b, bool shadowPass)
{
    if (a.skinned || b.skinned || a.mesh != b.mesh || a.subMesh != b.subMesh)
        return false;
    if (a.mirrored != b.mirrored)
        return false;
    if (shadowPass)
        return a.twoSidedShadow == b.twoSidedShadow;
    return a.kind == b.kind && a.material == b.material && a.receiveShadows == b.receiveShadows;
}

// Groups casters by what SameBatch compares in the shadow pass. Material and distance are left
// out, so one mesh under several materials still casts in a single batch.
bool ShadowBatchOrder(const DrawItem& a, const DrawItem& b)
{
    if (a.skinned != b.skinned)
        return a.skinned < b.skinned;
    if (a.mesh != b.mesh)
        return a.mesh < b.mesh;
    if (a.subMesh != b.subMesh)
        return a.subMesh < b.subMesh;
    if (a.mirrored != b.mirrored)
        return a.mirrored < b.mirrored;
    return a.twoSidedShadow < b.twoSidedShadow;
}

int ProgramKey(SurfaceKind kind, bool skinned, bool shadowPass, bool textured, bool shadowed)
{
    // The flags fill the low four bits and the kind sits above them, so two variants cannot share
    // a key. Road is 2, so shadowed and textured it gives 2 x 16 + 8 + 4 = 44. One more flag would
    // need a factor of 32.
    return static_cast<int>(kind) * 16 + (shadowed ? 8 : 0) + (textured ? 4 : 0) + (skinned ? 2 : 0) +
           (shadowPass ? 1 : 0);
}

/// Binds a mesh's vertices and reads its instances' model rows from `instance` on in the instance buffer.
void BindInstances(GLuint vertexArray, GLuint instanceBuffer, std::size_t instance)
{
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // OpenGL ES 3.0 has no draw call that starts at a given instance, so the attribute pointers
    // are moved instead: a batch that begins at item 5 reads from byte 5 x 48 = 240. The pointers
    // are stored in the mesh's vertex array, so they must be set again before each draw.
    const std::size_t offset = instance * InstanceStride;
    for (GLuint row = 0; row < ModelRows; ++row)
        glVertexAttribPointer(Model0 + row, 4, GL_FLOAT, GL_FALSE, InstanceStride,
                              BufferOffset(offset + std::size_t{row} * 4 * sizeof(float)));
}
} // namespace

// Makes what does not depend on the surface's size: shared buffers, the white texture, the shadow
// map and the programs that belong to no material. The frame's targets are left to
// EnsureFrameTargets. The context must still be usable when the destructor runs, which makes it
// current once more to delete all this.
SceneRenderer::SceneRenderer(GraphicsContext& context, const RenderSettings& settings)
    : context(context)
    , settings(settings)
    , software(context.IsSoftware())
{
    context.MakeCurrent();
    // Multiplying by white changes nothing, so this one pixel is bound where a material has no
    // texture. Its filter has to be set, because GL's default one reads mipmaps that this texture
    // lacks.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenBuffers(1, &instanceBuffer);
    glGenBuffers(1, &boneBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, boneBuffer);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(BoneBytes), nullptr, GL_DYNAMIC_DRAW);
    // The buffer is tied to the binding point once, here; skinned draws rewrite only what it
    // contains.
    glBindBufferBase(GL_UNIFORM_BUFFER, BonesBinding, boneBuffer);

    // Bound for the full-screen triangles, whose vertex shaders make their corners from the vertex
    // number and read no attribute.
    glGenVertexArrays(1, &emptyArray);
    glGenVertexArrays(1, &lineArray);
    glGenBuffers(1, &lineBuffer);
    glBindVertexArray(lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    // A line's vertex is 24 bytes: two floats of position, then four of colour from byte 8 on. The
    // locations are those in the line program's own text, not those of the Attribute enum.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, LineFloats * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, LineFloats * sizeof(float), BufferOffset(2 * sizeof(float)));
    glBindVertexArray(0);

    // With a size of 0 no map is made, and PreparePass takes the missing texture as shadows being
    // off.
    if (settings.shadowMapSize > 0)
    {
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, settings.shadowMapSize, settings.shadowMapSize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // In this mode a read compares the given depth with the stored one and answers 1 where it
        // is no farther, which means lit. The shader's sampler2DShadow needs it, and linear
        // filtering can blend neighbouring answers into a softer edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowTarget.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        // The framebuffer has only a depth attachment, so there is no colour to write or to read.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        shadowTarget.width = settings.shadowMapSize;
        shadowTarget.height = settings.shadowMapSize;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    skyProgram = Link(SkyProgram(), "sky");
    lineProgram = Link(LineProgram(), "overlay line");
    // Built only for the setting that uses it. If it fails, EnsureFrameTargets takes a plain frame
    // target and the picture goes unfiltered.
    if (settings.antiAliasing == AntiAliasing::EdgeFilter)
        edgeFilterProgram = Link(EdgeFilterProgram(), "edge filter");
    Gpu::StartCollecting();
}

SceneRenderer::~SceneRenderer()
{
    Gpu::StopCollecting();
    // GL deletes act on the current context, so this must come before them. GL ignores the name 0,
    // which covers what was not made, such as the shadow map with shadows off or a program that
    // failed. `frameTarget` may be no more than a size, when the surface's own framebuffer is
    // drawn on, and then has nothing to delete.
    context.MakeCurrent();
    for (auto& [id, mesh] : meshes)
    {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    for (auto& [id, texture] : textures)
        glDeleteTextures(1, &texture.texture);
    for (auto& [id, target] : renderTextures)
        DeleteTarget(target);
    for (auto& [key, program] : programs)
        glDeleteProgram(program.id);
    glDeleteProgram(skyProgram.id);
    glDeleteProgram(lineProgram.id);
    glDeleteProgram(edgeFilterProgram.id);
    if (sceneTarget.framebuffer)
        DeleteTarget(sceneTarget);
    if (frameTarget.framebuffer)
        DeleteTarget(frameTarget);
    glDeleteFramebuffers(1, &shadowTarget.framebuffer);
    glDeleteTextures(1, &shadowTexture);
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &boneBuffer);
    glDeleteBuffers(1, &lineBuffer);
    glDeleteVertexArrays(1, &lineArray);
    glDeleteVertexArrays(1, &emptyArray);
}

// An id does not say what kind of asset is gone, so it is looked up in all three maps; one that
// was not uploaded here is found in none and passes. Draw items point at the GpuMesh entries that
// are erased, so this runs before a frame gathers new items.
void SceneRenderer::ReleaseForgotten()
{
    Gpu::TakeForgotten(forgotten);
    for (const std::uint64_t id : forgotten)
    {
        if (const auto mesh = meshes.find(id); mesh != meshes.end())
        {
            glDeleteVertexArrays(1, &mesh->second.vertexArray);
            glDeleteBuffers(1, &mesh->second.vertices);
            glDeleteBuffers(1, &mesh->second.indices);
            meshes.erase(mesh);
        }
        if (const auto texture = textures.find(id); texture != textures.end())
        {
            glDeleteTextures(1, &texture->second.texture);
            textures.erase(texture);
        }
        if (const auto target = renderTextures.find(id); target != renderTextures.end())
        {
            DeleteTarget(target->second);
            renderTextures.erase(target);
        }
    }
}

// Uploads what newly loaded scenes need and warms their programs, so that the cost falls into one
// frame and not into the moment each thing first comes into view. When the live scenes are all
// known it ends at once.
void SceneRenderer::PrepareLoadedScenes()
{
    const std::vector<Scene*> live = Scenes::LiveScenes();
    const bool known = std::all_of(
        live.begin(), live.end(), [&](const Scene* scene)
        { return std::find(preparedScenes.begin(), preparedScenes.end(), scene->Id()) != preparedScenes.end(); });
    if (known)
        return;
    // The set holds addresses. A material that went with an old scene may have left its address to
    // a new one, which would then be taken for prepared.
    preparedMaterials.clear();
    std::vector<int> ids;
    for (const Scene* scene : live)
    {
        ids.push_back(scene->Id());
        if (std::find(preparedScenes.begin(), preparedScenes.end(), scene->Id()) != preparedScenes.end())
            continue;
        for (const SceneObject* object : scene->AllObjects())
        {
            for (const auto& component : object->Components())
            {
                if (auto* renderer = dynamic_cast<Engine::Renderer*>(component.get()))
                    Prepare(*renderer);
            }
        }
    }
    // The new list replaces the old, so scenes that are gone drop out of it. Scenes met before
    // were put on it without being walked again.
    preparedScenes = std::move(ids);
    glActiveTexture(GL_TEXTURE0);
    WarmPrograms();
}

// Uploads each mesh that has vertices and queues its materials. The local `meshes` hides the
// member map of the same name and only records whether the renderer named a mesh at all.
void SceneRenderer::Prepare(Engine::Renderer& renderer)
{
    const bool skinned = renderer.BoneMatrices() != nullptr;
    bool meshes = false;
    renderer.ForEachMesh(
        [&](const Mesh& mesh)
        {
            meshes = true;
            if (mesh.VertexCount() == 0)
                return;
            const GpuMesh* gpu = Upload(mesh);
            for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
            {
                if (const Material* material = renderer.MaterialFor(subMesh))
                    PrepareMaterial(*material, skinned, gpu, subMesh);
            }
        });
    // What builds its shape as it draws (particles) still draws with its materials.
    if (!meshes)
    {
        for (const auto& material : renderer.sharedMaterials)
        {
            if (material)
                PrepareMaterial(*material, skinned, nullptr, 0);
        }
    }
    // The conditional picks which of the two flags is set, so that WarmPrograms warms the depth
    // program for skinned or for plain casters. Without a shadow map neither is wanted.
    if (renderer.shadowCastingMode != ShadowCastingMode::Off && shadowTexture)
        (skinned ? warmSkinnedCaster : warmCaster) = true;
}

void SceneRenderer::PrepareMaterial(const Material& material, bool skinned, const GpuMesh* mesh, int subMesh)
{
    // The same material needs another program on a skinned mesh, so the pair is the key. `emplace`
    // answers false for a pair that is already there, which is then not queued again.
    if (!preparedMaterials.emplace(&material, skinned).second)
        return;
    DrawItem item;
    item.material = &material;
    // Null for a renderer that names no mesh; WarmPrograms then lends it one.
    item.mesh = mesh;
    item.subMesh = static_cast<std::uint32_t>(subMesh);
    item.kind = KindOf(material);
    item.skinned = skinned;
    item.textured = material.GetMainTexture() != nullptr;
    ForEachTexture(material, item.kind, [&](const Texture& texture) { Upload(texture); });
    warmItems.push_back(item);
}

// Draws a triangle at most with each new pairing of program and textures, because a driver may
// finish compiling a program only at its first draw. The depth, blend and cull settings copy those
// of the real passes, since the driver's code may depend on them too.
void SceneRenderer::WarmPrograms()
{
    // Any mesh will do: they all share one layout of vertices.
    const auto withMesh =
        std::find_if(warmItems.begin(), warmItems.end(), [](const DrawItem& item) { return item.mesh; });
    // With no mesh to draw with, the queue is dropped; SceneProgramFor builds those programs when
    // they are first drawn.
    if (withMesh == warmItems.end())
    {
        warmItems.clear();
        return;
    }
    const DrawItem any = *withMesh;
    for (DrawItem& item : warmItems)
    {
        if (!item.mesh)
        {
            // What chooses the program and its textures is carried over, and the remaining fields
            // go back to their defaults, since they may not fit the lent mesh.
            item = {.mesh = any.mesh,
                    .material = item.material,
                    .kind = item.kind,
                    .textured = item.textured,
                    .skinned = item.skinned};
        }
    }
    UploadInstances(warmItems);
    // An empty scissor box cuts off all pixels: the draws pass through the driver in full but
    // leave no mark on the shadow map or the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);

    if (warmCaster || warmSkinnedCaster)
    {
        BindShadowTarget();
        for (const bool skinned : {false, true})
        {
            if (!(skinned ? warmSkinnedCaster : warmCaster))
                continue;
            DrawItem caster = any;
            caster.skinned = skinned;
            WarmDraw(caster, 0, true);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    const Target& screen = sceneTarget.framebuffer ? sceneTarget : frameTarget;
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    glViewport(0, 0, screen.width, screen.height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Goes over the items twice, first in the state of the opaque pass and then in that of the
    // blended one.
    for (const bool blended : {false, true})
    {
        glDepthMask(blended ? GL_FALSE : GL_TRUE);
        if (blended)
        {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDisable(GL_CULL_FACE);
        }
        else
        {
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        for (std::size_t index = 0; index < warmItems.size(); ++index)
        {
            DrawItem& item = warmItems[index];
            if ((item.kind == SurfaceKind::Blended || item.kind == SurfaceKind::BlendedLit) != blended)
                continue;
            // An item gains and loses the shadow read as it moves past the shadows' reach, so it
            // is warmed both ways.
            for (const bool shadowed : {false, true})
            {
                item.receiveShadows = shadowed;
                WarmDraw(item, index, false);
            }
        }
    }
    // Puts back what the warm-up changed. With the empty scissor box still on, the clear that
    // follows in RenderFrame would not touch a pixel.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    warmItems.clear();
    warmCaster = false;
    warmSkinnedCaster = false;
}

void SceneRenderer::WarmDraw(const DrawItem& item, std::size_t instance, bool shadowPass)
{
    Program& program = SceneProgramFor(item, shadowPass);
    if (program.failed)
        return;
    // The code depends on the textures that the program reads; a material whose program met the same textures
    // before, as a level's again after a restart, needs no draw.
    WarmKey key{&program, {}};
    if (!shadowPass)
    {
        // The key is the program's address and the ids of the textures in the order they are
        // visited; places left over stay zero. The shadow pass reads no material, so there the
        // program alone is the key.
        std::size_t slot = 0;
        ForEachTexture(*item.material, item.kind,
                       [&](const Texture& texture)
                       {
                           if (slot < key.second.size())
                               key.second[slot++] = texture.GetImage().gpuId;
                       });
    }
    if (!warmed.insert(key).second)
        return;
    glUseProgram(program.id);
    // The values may be those of an earlier pass, which does not matter with all pixels cut off.
    // PreparePass raises the stamp, so the real pass sends its own.
    UsePassValues(program, shadowPass);
    if (!shadowPass)
        UseMaterial(program, *item.material);
    BindInstances(item.mesh->vertexArray, instanceBuffer, instance);
    const auto& range = item.mesh->subMeshes[item.subMesh];
    // One triangle is enough to make the driver prepare the program; a sub-mesh with no indices
    // draws nothing.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(std::min<std::uint32_t>(range.count, 3)),
                            GL_UNSIGNED_INT, BufferOffset(std::size_t{range.first} * sizeof(std::uint32_t)), 1);
}

// Rebuilds the targets when the surface's size changes, into one of three layouts. Multisampling
// draws into `sceneTarget` and resolves into `frameTarget`. The edge filter draws into
// `sceneTarget` and filters onto the surface, `frameTarget` being only a size with framebuffer 0.
// Otherwise the scene goes straight into `frameTarget` and `sceneTarget` stays empty, which
// callers detect by its framebuffer.
void SceneRenderer::EnsureFrameTargets()
{
    // A framebuffer with an attachment of no width or height is not complete, so a surface without
    // a size still gets a target of 1 x 1.
    const int width = std::max(1, context.Width());
    const int height = std::max(1, context.Height());
    if (frameTarget.width == width && frameTarget.height == height)
        return;
    if (frameTarget.framebuffer)
        DeleteTarget(frameTarget);
    if (sceneTarget.framebuffer)
        DeleteTarget(sceneTarget);
    if (settings.antiAliasing == AntiAliasing::Multisample && settings.multisampleSamples > 1)
    {
        frameTarget = MakeTarget(width, height, 0);
        GLint most = 0;
        // More samples than the card allows is a GL error, so the setting is capped: 8 asked for
        // where the card has 4 gives 4.
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        sceneTarget = MakeTarget(width, height, std::min(settings.multisampleSamples, static_cast<int>(most)));
    }
    else if (settings.antiAliasing == AntiAliasing::EdgeFilter && !edgeFilterProgram.failed)
    {
        // The filter writes the scene straight into the surface's own framebuffer, where the UI then draws: a
        // frame of its own would cost a full-screen copy more, which a software renderer pays in full.
        sceneTarget = MakeTarget(width, height, 0);
        frameTarget = Target{.width = width, .height = height};
    }
    else
    {
        frameTarget = MakeTarget(width, height, 0);
    }
}

void SceneRenderer::RenderFrame()
{
    context.MakeCurrent();
    // Dead copies go first, and the targets must exist before the warm-up binds them. The counts
    // are reset ahead of the warm-up, so that the uploads and programs it causes show in this
    // frame's numbers.
    ReleaseForgotten();
    EnsureFrameTargets();
    stats = {};
    sinceHandOver = 0;
    meshCounts.clear();
    meshCountIndex.clear();
    PrepareLoadedScenes();

    const Target& screen = sceneTarget.framebuffer ? sceneTarget : frameTarget;
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    glViewport(0, 0, screen.width, screen.height);
    // A depth clear obeys the depth mask, so writing must be on or the old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // A camera whose picture a later one paints over in full, as the menu's camera under a level's, is not drawn:
    // its shadow map is its own, so nothing that shows depends on it.
    const std::vector<Camera*>& cameras = Camera::AllCameras();
    for (std::size_t index = 0; index < cameras.size(); ++index)
    {
        const bool hidden = std::any_of(cameras.begin() + static_cast<std::ptrdiff_t>(index) + 1, cameras.end(),
                                        [&](const Camera* later) { return CoversEarlier(*later, *cameras[index]); });
        if (!hidden)
            RenderCamera(*cameras[index]);
    }

    if (sceneTarget.samples > 0)
    {
        // The blit averages the samples. OpenGL ES 3.0 asks for the same format and the same
        // rectangle on both sides when the source is multisampled, which holds because both
        // targets are made together as RGBA8 at one size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameTarget.framebuffer);
        glBlitFramebuffer(0, 0, sceneTarget.width, sceneTarget.height, 0, 0, frameTarget.width, frameTarget.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    else if (sceneTarget.framebuffer)
    {
        FilterEdges();
    }
    // The UI draws over the frame next.
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget.framebuffer);
    glViewport(0, 0, frameTarget.width, frameTarget.height);
    glBindVertexArray(0);
}

// Comes after RenderFrame and the UI, so that the overlay's lines and then its labels lie on top.
// The overlay is emptied afterwards and must be filled again for the next frame. When the frame
// has a framebuffer of its own, it is then copied to the surface.
void SceneRenderer::FinishFrame()
{
    context.MakeCurrent();
    EnsureFrameTargets();
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget.framebuffer);
    glViewport(0, 0, frameTarget.width, frameTarget.height);
    DrawLines();
    Overlay::PaintLabels();
    Overlay::Clear();

    if (frameTarget.framebuffer == 0)
        return; // The frame was drawn on the surface itself.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameTarget.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frameTarget.width, frameTarget.height, 0, 0, context.Width(), context.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget.framebuffer);
}

// The target is made at first use, at the size the texture has then, and is kept under the
// texture's id until ReleaseForgotten meets that id.
Target& SceneRenderer::TargetFor(const RenderTexture& texture)
{
    auto found = renderTextures.find(texture.Id());
    if (found == renderTextures.end())
        found = renderTextures.emplace(texture.Id(), MakeTarget(texture.Width(), texture.Height(), 0)).first;
    return found->second;
}

bool SceneRenderer::CoversEarlier(const Camera& later, const Camera& earlier) const
{
    // Each camera draws the whole of its target: a cleared colour covers every pixel, and so does the sky, which
    // fills whatever the opaque scene leaves.
    if (later.targetTexture != earlier.targetTexture)
        return false;
    // Cameras that clear only depth, or nothing, let the earlier picture show through and so do
    // not hide it. Neither does one with a sky whose program failed, since DrawSky then paints
    // nothing.
    return later.clearFlags == CameraClearFlags::SolidColor ||
           (later.clearFlags == CameraClearFlags::Sky && !skyProgram.failed);
}

void SceneRenderer::RenderCamera(Camera& camera)
{
    Target& target =
        camera.targetTexture ? TargetFor(*camera.targetTexture) : (sceneTarget.framebuffer ? sceneTarget : frameTarget);
    // PreparePass sets the frustum, the bend and the sun's matrix that CollectItems culls with,
    // and the shadow pass draws what was collected. That pass binds its own framebuffer, so the
    // camera's target is bound only after it.
    PreparePass(camera, target.height);
    CollectItems(camera);
    // The map is cleared even with nothing to cast, so that no shadow of a frame before stays.
    if (pass.shadows)
        DrawShadowPass();

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags)
    {
    case CameraClearFlags::Sky:
        // The colour is left alone, as DrawSky later paints each pixel that the opaque items leave
        // open.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::SolidColor:
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                     camera.backgroundColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // The sort brings equal items together to make batches; DrawItems then puts whole batches from
    // near to far.
    std::sort(opaqueItems.begin(), opaqueItems.end(), BatchOrder);
    DrawItems(opaqueItems, false, BatchOrdering::NearestFirst);
    if (camera.clearFlags == CameraClearFlags::Sky)
        DrawSky();

    // What is blended is drawn from the farthest, one at a time, over the opaque scene.
    std::sort(blendedItems.begin(), blendedItems.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are tested against the opaque depths but write none of their own, so they
    // do not cut one another out. With culling off both of their sides show.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    DrawItems(blendedItems, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::PreparePass(const Camera& camera, int targetHeight)
{
    // A new number makes the values that programs hold stale, so UsePassValues sends them again
    // for this camera.
    ++passStamp;
    pass.viewParallel = camera.orthographic;
    // The share of the view's height that one metre takes, in a perspective view at a distance of
    // 1 m. A field of view of 60 degrees gives 1 / (2 x tan 30), about 0.87, and an orthographic
    // size of 5 gives 1 / 10 = 0.1. Epsilon keeps a size or an angle of 0 from dividing by zero.
    pass.viewHeightPerMetre = camera.orthographic
                                  ? 1 / std::max(2 * camera.orthographicSize, Epsilon)
                                  : 1 / std::max(2 * std::tan(camera.fieldOfView * Deg2Rad / 2), Epsilon);
    pass.shadowHeightPerMetre = 0;
    const Matrix4 view = camera.WorldToCameraMatrix();
    pass.viewProjection = camera.ProjectionMatrix() * view;
    pass.cameraPosition = camera.Owner().Position();
    frustum = FrustumPlanes(pass.viewProjection);

    // Without an active controller the amount is 0, which makes the drop in the shaders and in
    // Bent vanish and switches the horizon test off.
    const WorldBendController* bend = WorldBendController::Active();
    pass.bendAmount = bend ? bend->bendAmount : 0;
    pass.bendPivot = bend ? bend->PivotPosition() : Vector3Zero;

    using Defaults = Atmosphere::Defaults;
    const Atmosphere* atmosphere = Atmosphere::Current();
    pass.ambientSky = Rgb(atmosphere ? atmosphere->ambientSky : Defaults::ambientSky);
    pass.ambientGround = Rgb(atmosphere ? atmosphere->ambientGround : Defaults::ambientGround);
    pass.hazeColor = Rgb(atmosphere ? atmosphere->hazeColor : Defaults::hazeColor);
    const float hazeStart = atmosphere ? atmosphere->hazeStart : Defaults::hazeStart;
    const float hazeEnd = atmosphere ? atmosphere->hazeEnd : Defaults::hazeEnd;
    // GLSL leaves smoothstep undefined when its two edges meet or cross, so the end is held just
    // past the start.
    pass.haze = {hazeStart, std::max(hazeEnd, hazeStart + Epsilon)};
    pass.zenith = Rgb(atmosphere ? atmosphere->skyZenith : Defaults::skyZenith);
    pass.horizon = Rgb(atmosphere ? atmosphere->skyHorizon : Defaults::skyHorizon);

    // The sun is the brightest light with shadows, else the brightest light; the others only light.
    const Light* sun = nullptr;
    for (const Light* light : Light::EnabledLights())
    {
        const bool casts = light->shadows != LightShadows::None;
        const bool sunCasts = sun && sun->shadows != LightShadows::None;
        // A light takes over when it casts and the one so far does not, or when both are alike in
        // that and it is brighter. A casting light of intensity 0.5 thus beats one without shadows
        // of intensity 2, and between equals the first stays.
        if (!sun || (casts && !sunCasts) || (casts == sunCasts && light->intensity > sun->intensity))
            sun = light;
    }
    pass.sunColor = sun ? Rgb(sun->color) * sun->intensity : Vector3Zero;
    // Lights shine along their forward axis and the shaders want the way toward the light, hence
    // the minus. With no sun its colour is black, so the upward direction adds no light.
    pass.sunDirection = sun ? -sun->Owner().Forward() : Vector3Up;
    pass.shadowStrength = sun ? Clamp01(sun->shadowStrength) : 0;
    pass.shadows = sun && sun->shadows != LightShadows::None && shadowTexture != 0;
    pass.extraCount = 0;
    // The shader adds up the full number of slots, so those not in use must be black; directions
    // left from an earlier pass then count for nothing.
    pass.extraColors.fill(Vector3Zero);
    for (const Light* light : Light::EnabledLights())
    {
        // Lights beyond the number of slots are left out by their place in the list, not by their
        // brightness.
        if (light == sun || pass.extraCount >= MaximumExtraLights)
            continue;
        pass.extraDirections[static_cast<std::size_t>(pass.extraCount)] = -light->Owner().Forward();
        pass.extraColors[static_cast<std::size_t>(pass.extraCount)] = Rgb(light->color) * light->intensity;
        ++pass.extraCount;
    }

    // Without shadows the matrices and the fade keep their former values. That does no harm: no
    // item gets the shadow read, and no renderer is tested as a caster.
    if (!pass.shadows)
        return;
    // The shadow map covers the sphere round the part of the view that lies within the shadow distance, seen
    // from the sun, and moves in whole texels so that shadow edges stay still as the camera moves. The sphere
    // sits on the view's axis, as far along as makes it reach the near and the far corners alike.
    const float nearest = camera.nearClipPlane;
    // Shadows end at the shadow distance or the far plane, whichever is nearer, yet always past
    // the near plane, so that the slice they cover has some depth.
    const float farthest = std::max(std::min(settings.shadowDistance, camera.farClipPlane), nearest + Epsilon);
    float along = 0;
    float radius = 0;
    if (camera.orthographic)
    {
        const float halfHeight = camera.orthographicSize;
        const float halfWidth = halfHeight * camera.Aspect();
        along = (nearest + farthest) / 2;
        // A parallel view's slice is a box, so its sphere sits at the middle and its radius is
        // half the diagonal.
        radius = std::sqrt(Squared((farthest - nearest) / 2) + Squared(halfWidth) + Squared(halfHeight));
    }
    else
    {
        // Each corner lies off the axis by `spread` times its distance along it.
        const float slope = std::tan(camera.fieldOfView * Deg2Rad / 2);
        const float spread = Squared(slope) * (1 + Squared(camera.Aspect()));
        // Setting the distances to a near and a far corner equal and solving gives (far + near) x
        // (1 + spread) / 2. For a square view of 60 degrees from 0.3 to 60, the spread is 0.667,
        // the centre lies 50.25 along and the radius is about 49.95. In a wide view the formula
        // passes the far plane; the centre then stays on that plane and the far corners set the
        // radius.
        along = std::min((farthest + nearest) * (1 + spread) / 2, farthest);
        radius = std::sqrt(Squared(farthest - along) + Squared(farthest) * spread);
    }
    const Vector3 center = pass.cameraPosition + camera.Owner().Forward() * along;
    pass.shadowFade = {farthest * ShadowFadeStart, farthest};
    // The texels that a metre takes in the map, divided by the target's height in pixels, so that
    // sizes in the map and in the view can be judged on one scale. A map of 2048 over a radius of
    // 50, for a target 1024 high, gives 2048 / (100 x 1024) = 0.02.
    pass.shadowHeightPerMetre =
        static_cast<float>(settings.shadowMapSize) / (2 * radius * static_cast<float>(std::max(targetHeight, 1)));
    const Quaternion sunRotation = sun->Owner().Rotation();
    // Only the sun's rotation is used. The grid of texels is thus fixed to the world's origin, and
    // moving the sun's object changes no shadow.
    const Matrix4 sunView = Inverse(TRS(Vector3Zero, sunRotation, Vector3One));
    Vector3 lightCenter = MultiplyPoint(sunView, center);
    // With a radius of 50 and a map of 1000 a texel is 0.1 m, so a centre at 12.37 is drawn back
    // to 12.3. Depth is not snapped, since a shift along the light's rays moves nothing across the
    // texels.
    const float texel = 2 * radius / static_cast<float>(settings.shadowMapSize);
    lightCenter.x = std::floor(lightCenter.x / texel) * texel;
    lightCenter.y = std::floor(lightCenter.y / texel) * texel;
    const Matrix4 lightView = glm::translate(Matrix4(1), -lightCenter) * sunView;
    // In the sun's view z grows away from the sun, so the extra range is added on the near side,
    // where casters between the sun and the sphere stand.
    const Matrix4 lightProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - ShadowBackOff, radius);
    shadowViewProjection = lightProjection * lightView;
    pass.shadowMatrix = shadowViewProjection;
}

// Judges each renderer twice, once for the camera's picture and once for its shadow, because
// something out of view can still throw a shadow into it.
void SceneRenderer::CollectItems(const Camera& camera)
{
    opaqueItems.clear();
    blendedItems.clear();
    shadowItems.clear();
    const auto shadowPlanes = FrustumPlanes(shadowViewProjection);
    const Horizon horizon = HorizonOf(camera, pass.bendPivot, pass.bendAmount);
    for (Engine::Renderer* renderer : Engine::Renderer::EnabledRenderers())
    {
        if (!camera.SeesLayer(renderer->Owner().Layer()))
            continue;
        // The shaders bend what they draw, so culling must use the bent box; the unbent one would
        // be tested at a height where nothing shows.
        const Bounds bent = Bent(renderer->WorldBounds(), pass.bendPivot, pass.bendAmount);
        // What has sunk wholly under the horizon shows nothing, and neither does its shadow.
        const bool seen = renderer->shadowCastingMode != ShadowCastingMode::ShadowsOnly &&
                          InsideFrustum(frustum, bent) && !horizon.Hides(bent);
        // A caster counts only if its shadow can fall where the camera looks.
        bool casts =
            pass.shadows && renderer->shadowCastingMode != ShadowCastingMode::Off && InsideFrustum(shadowPlanes, bent);
        if (casts)
        {
            const Bounds shadow = ShadowVolume(bent, pass.sunDirection);
            casts = InsideFrustum(frustum, shadow) && !horizon.Hides(shadow) &&
                    ReachesShadowedGround(renderer->WorldBounds());
        }
        if (seen || casts)
            AddItems(*renderer, camera, seen, casts);
    }
}

bool SceneRenderer::ReachesShadowedGround(const Bounds& box) const
{
    // Shadows are gone beyond the fade's end, measured in the unbent world where the map is looked up.
    return ShadowVolume(box, pass.sunDirection).SqrDistance(pass.cameraPosition) < Squared(pass.shadowFade.y);
}

void SceneRenderer::AddItems(Engine::Renderer& renderer, const Camera& camera, bool visible, bool casts)
{
    // Called ahead of the reads of the mesh, matrix and bones, so that what it changes is in the
    // picture of this same frame.
    renderer.BeforeDraw(camera);
    const Mesh* full = renderer.DrawnMesh();
    if (!full || full->VertexCount() == 0)
        return;
    // A renderer that only casts a shadow counts too, and one that both shows and casts counts
    // once for the camera.
    ++stats.visibleRenderers;
    // The size that chooses the level of detail is the full mesh's own, at the largest of the renderer's scales: a
    // box in the world would grow and shrink as a wheel turns or a body walks, and switch back and forth.
    const Matrix4 matrix = renderer.DrawMatrix();
    // The first three columns are the axes after the transform, so their lengths are the scales
    // along them: a scale of (1, 2, 0.5) gives 2.
    const float scale =
        std::max({Magnitude(Vector3(matrix[0])), Magnitude(Vector3(matrix[1])), Magnitude(Vector3(matrix[2]))});
    const float diagonal = 2 * Magnitude(full->GetBounds().extents) * scale;
    const float distance = Distance(renderer.WorldBounds().center, pass.cameraPosition);
    // The view and the shadow map each choose their own level of detail, from the size in their
    // own picture, so a renderer may show one mesh and cast with another.
    if (visible)
    {
        const float share = pass.viewParallel ? diagonal * pass.viewHeightPerMetre
                                              : ScreenHeightOf(diagonal, distance, pass.viewHeightPerMetre);
        AddPassItems(renderer, renderer.MeshAtSize(share, DrawPass::View), false);
    }
    if (casts)
        AddPassItems(renderer, renderer.MeshAtSize(diagonal * pass.shadowHeightPerMetre, DrawPass::Shadow), true);
}

// Makes one item for each sub-mesh with a material and indices. The renderer's own values are
// filled in once, and the loop overwrites only what depends on the material or the sub-mesh before
// it copies the item into a list.
void SceneRenderer::AddPassItems(Engine::Renderer& renderer, const Mesh* mesh, bool shadowPass)
{
    if (!mesh || mesh->VertexCount() == 0)
        return;
    // The items keep this pointer until they are drawn, which relies on the map leaving its
    // entries in place while more meshes are added.
    const GpuMesh* gpu = Upload(*mesh);
    DrawItem item;
    item.renderer = &renderer;
    item.mesh = gpu;
    item.model = renderer.DrawMatrix();
    item.skinned = renderer.BoneMatrices() != nullptr;
    // A negative determinant means that an odd number of axes is flipped, as with a scale of (-1,
    // 1, 1), and that turns the triangles' winding round.
    item.mirrored = glm::determinant(glm::mat3(item.model)) < 0;
    // A surface wholly past the shadows' fade, where the map's read is faded out, takes the program that reads
    // none: its pixels come out the same.
    item.receiveShadows =
        renderer.receiveShadows && pass.shadows &&
        Bent(renderer.WorldBounds(), pass.bendPivot, pass.bendAmount).SqrDistance(pass.cameraPosition) <
            Squared(pass.shadowFade.y);
    item.twoSidedShadow = renderer.shadowCastingMode == ShadowCastingMode::TwoSided;
    item.distance = Distance(renderer.WorldBounds().center, pass.cameraPosition);
    int triangles = 0;
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh)
    {
        const Material* material = renderer.MaterialFor(subMesh);
        const auto& range = gpu->subMeshes[static_cast<std::size_t>(subMesh)];
        if (!material || range.count == 0)
            continue;
        item.material = material;
        item.subMesh = static_cast<std::uint32_t>(subMesh);
        item.kind = KindOf(*material);
        item.textured = material->GetMainTexture() != nullptr;
        item.triangles = range.count / 3;
        const bool blended = item.kind == SurfaceKind::Blended || item.kind == SurfaceKind::BlendedLit;
        // Blended surfaces cast no shadow: in the shadow pass they enter neither the list nor the
        // count of triangles.
        if (!shadowPass)
            (blended ? blendedItems : opaqueItems).push_back(item);
        else if (!blended)
            shadowItems.push_back(item);
        if (!shadowPass || !blended)
            triangles += static_cast<int>(item.triangles);
    }
    if (countingMeshes)
        CountMesh(*mesh, triangles, shadowPass);
}

void SceneRenderer::CountMeshes(bool on)
{
    countingMeshes = on;
    // The index holds places in `meshCounts`, so the two must be emptied together.
    meshCounts.clear();
    meshCountIndex.clear();
}

void SceneRenderer::CountMesh(const Mesh& mesh, int triangles, bool shadowPass)
{
    // Offers the next free place in `meshCounts`, which is taken only for a mesh not met before;
    // the tally is then appended at once so that the place is real. It is labelled with the
    // asset's path, or with the mesh's name when the path is empty.
    auto [found, added] = meshCountIndex.try_emplace(&mesh, meshCounts.size());
    if (added)
        meshCounts.push_back({mesh.AssetPath().empty() ? mesh.name : mesh.AssetPath()});
    MeshTally& tally = meshCounts[found->second];
    (shadowPass ? tally.shadowTriangles : tally.viewTriangles) += triangles;
    ++(shadowPass ? tally.shadowInstances : tally.viewInstances);
}

// Sets the state that the shadow pass and its warm-up share, but neither clears nor chooses the
// culling. It leaves polygon offset on, which both callers switch off when done, or the depths of
// the view would be pushed back as well.
void SceneRenderer::BindShadowTarget()
{
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget.framebuffer);
    glViewport(0, 0, shadowTarget.width, shadowTarget.height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(ShadowOffsetFactor, ShadowOffsetUnits);
}

void SceneRenderer::DrawShadowPass()
{
    BindShadowTarget();
    glClear(GL_DEPTH_BUFFER_BIT);
    // A caster draws only its faces turned to the sun, unless it casts from both sides: a closed mesh's far faces
    // lie behind its near ones in the map, and need not be filled.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    std::sort(shadowItems.begin(), shadowItems.end(), ShadowBatchOrder);
    DrawItems(shadowItems, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::UploadInstances(const std::vector<DrawItem>& items)
{
    instanceData.resize(items.size() * InstanceFloats);
    float* out = instanceData.data();
    for (const DrawItem& item : items)
    {
        // glm matrices are indexed by column first, so this writes them row by row: row 0 is the x
        // parts of the three axes and then the shift in x. The vertex shader's dot product with
        // (position, 1) expects that order. The bottom row is not sent, as it is (0, 0, 0, 1) for
        // an affine matrix.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                *out++ = item.model[column][row];
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Gives the buffer a new store each time, so that the driver need not wait for earlier draws
    // that may still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)), instanceData.data(),
                 GL_STREAM_DRAW);
}

void SceneRenderer::DrawItems(std::vector<DrawItem>& items, bool shadowPass, BatchOrdering order)
{
    if (items.empty())
        return;
    // Instance i in the buffer belongs to item i, and a batch finds its instances by the index of
    // its first item. The list must therefore be in its final order here; only the batches may be
    // reordered later.
    UploadInstances(items);
    batches.clear();
    for (std::size_t first = 0; first < items.size();)
    {
        // `end` is one past the last item of the batch: for items A, A, B the batches are {0, 2}
        // and {2, 3}.
        std::size_t end = first + 1;
        while (end < items.size() && SameBatch(items[first], items[end], shadowPass))
            ++end;
        batches.push_back({first, end});
        first = end;
    }
    // Batches whose nearest item is nearer go first, so that what they cover fails the depth test unshaded.
    if (order == BatchOrdering::NearestFirst)
        std::stable_sort(batches.begin(), batches.end(), [&](const Batch& a, const Batch& b)
                         { return items[a.first].distance < items[b.first].distance; });
    const Program* current = nullptr;
    const Material* currentMaterial = nullptr;
    for (const auto [first, end] : batches)
    {
        const DrawItem& item = items[first];
        Program& program = SceneProgramFor(item, shadowPass);
        if (program.failed)
            continue;
        if (&program != current)
        {
            glUseProgram(program.id);
            UsePassValues(program, shadowPass);
            current = &program;
            // Uniform values belong to a program, so after a change of program even the same
            // material has to be set again.
            currentMaterial = nullptr;
        }
        if (!shadowPass && item.material != currentMaterial)
        {
            UseMaterial(program, *item.material);
            currentMaterial = item.material;
        }
        if (item.skinned)
        {
            const auto* bones = item.renderer->BoneMatrices();
            glBindBuffer(GL_UNIFORM_BUFFER, boneBuffer);
            // Bones past the limit are cut off, as the buffer has no room for them; Upload holds
            // the bone numbers of the vertices below the same limit.
            glBufferSubData(
                GL_UNIFORM_BUFFER, 0,
                static_cast<GLsizeiptr>(std::min(bones->size(), std::size_t{Mesh::MaximumBones}) * sizeof(Matrix4)),
                bones->data());
        }

        BindInstances(item.mesh->vertexArray, instanceBuffer, first);
        // Triangles are clockwise seen from the front; a mirrored transform turns them round.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
        if (shadowPass && item.twoSidedShadow)
            glDisable(GL_CULL_FACE);
        else if (shadowPass)
            glEnable(GL_CULL_FACE);
        const auto& range = item.mesh->subMeshes[item.subMesh];
        const auto count = static_cast<GLsizei>(end - first);
        // The offset is in bytes: a sub-mesh that begins at index 300 starts at byte 1200.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                                BufferOffset(std::size_t{range.first} * sizeof(std::uint32_t)), count);
        const int triangles = static_cast<int>(item.triangles) * count;
        if (software && !shadowPass)
        {
            sinceHandOver += triangles;
            if (sinceHandOver >= SoftwareHandOverTriangles)
            {
                glFlush();
                sinceHandOver = 0;
            }
        }
        // These totals include the shadow pass, whose share is counted once more on its own below.
        ++stats.drawCalls;
        stats.triangles += triangles;
        if (shadowPass)
        {
            ++stats.shadowDrawCalls;
            stats.shadowTriangles += triangles;
        }
    }
    glBindVertexArray(0);
}

Program& SceneRenderer::SceneProgramFor(const DrawItem& item, bool shadowPass)
{
    // The depth program does not depend on the kind, the texture or the shadow read. Fixing all
    // three here means that the shadow pass needs just two programs, a plain and a skinned one.
    const SurfaceKind kind = shadowPass ? SurfaceKind::Standard : item.kind;
    const bool textured = !shadowPass && item.textured;
    const bool shadowed = !shadowPass && item.receiveShadows;
    const auto built = [&](bool withShadow)
    {
        const int key = ProgramKey(kind, item.skinned, shadowPass, textured, withShadow);
        auto found = programs.find(key);
        if (found == programs.end())
        {
            found =
                programs.emplace(key, Link(SceneProgram(kind, item.skinned, shadowPass, textured, withShadow), "scene"))
                    .first;
            ++stats.programsBuilt;
        }
        return found;
    };
    // What is drawn with the map's read is soon drawn without it, as it moves past the shadows' reach, and the other
    // way round: both are built at once, so that the second does not stall a frame of the ride.
    if (!shadowPass)
        built(!shadowed);
    return built(shadowed)->second;
}

void SceneRenderer::UsePassValues(Program& program, bool shadowPass)
{
    // Joins the pass number with the kind of pass: pass 7 gives 14 for the view and 15 for the
    // shadows. A program that carries this stamp still has the values, since uniforms stay with
    // their program. The caller must have put the program in use, as the calls below write to the
    // current one.
    const std::uint64_t stamp = passStamp * 2 + (shadowPass ? 1 : 0);
    if (program.passStamp == stamp)
        return;
    program.passStamp = stamp;
    const Matrix4& viewProjection = shadowPass ? shadowViewProjection : pass.viewProjection;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, glm::value_ptr(pass.shadowMatrix));
    glUniform3fv(program.bendPivot, 1, glm::value_ptr(pass.bendPivot));
    glUniform1f(program.bendAmount, pass.bendAmount);
    if (shadowPass)
        return;
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(pass.cameraPosition));
    glUniform3fv(program.hazeColor, 1, glm::value_ptr(pass.hazeColor));
    glUniform2fv(program.haze, 1, glm::value_ptr(pass.haze));
    glUniform3fv(program.sunDirection, 1, glm::value_ptr(pass.sunDirection));
    glUniform3fv(program.sunColor, 1, glm::value_ptr(pass.sunColor));
    glUniform1f(program.shadowStrength, pass.shadows ? pass.shadowStrength : 0);
    glUniform2fv(program.shadowFade, 1, glm::value_ptr(pass.shadowFade));
    // The slots go over in one call from the address of the first, which needs the vectors to lie
    // one after another without gaps.
    glUniform3fv(program.extraDirections, MaximumExtraLights, glm::value_ptr(pass.extraDirections[0]));
    glUniform3fv(program.extraColors, MaximumExtraLights, glm::value_ptr(pass.extraColors[0]));
    glUniform3fv(program.ambientSky, 1, glm::value_ptr(pass.ambientSky));
    glUniform3fv(program.ambientGround, 1, glm::value_ptr(pass.ambientGround));
    glUniform1i(program.mainTex, MainTextureUnit);
    glUniform1i(program.shadowMap, ShadowUnit);
    glUniform1i(program.lines, LinesUnit);
    glUniform1i(program.normalLines, NormalLinesUnit);
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture ? shadowTexture : whiteTexture);
}

void SceneRenderer::BindTexture(int unit, const Texture* texture)
{
    // The unit must be active before Upload runs, because an upload binds the texture it writes;
    // the other way round it would displace the texture of another unit.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture ? Upload(*texture) : whiteTexture);
}

void SceneRenderer::UseMaterial(Program& program, const Material& material)
{
    Color color = material.GetMainColor();
    if (program.planeScale >= 0)
        color = color * material.GetColor(Shader::RoadTint);
    glUniform4f(program.color, color.r, color.g, color.b, color.a);
    BindTexture(MainTextureUnit, material.GetMainTexture().get());
    if (program.planeScale >= 0)
    {
        const auto lines = material.GetTexture(LinesProperty);
        const auto normalLines = material.GetTexture(NormalLinesProperty);
        // A road without lines gets the white texture here. White has an alpha of 1 and would
        // cover the road's colour, so the flag set below keeps the shader from mixing it in.
        BindTexture(LinesUnit, lines.get());
        BindTexture(NormalLinesUnit, normalLines.get());
        glUniform1i(program.hasLines, lines ? 1 : 0);
        glUniform1i(program.hasNormalLines, normalLines ? 1 : 0);
        // The shader divides by this value, so it is held above zero.
        glUniform1f(program.planeScale, std::max(material.GetFloat("_planeScale"), Epsilon));
    }
    if (program.slots >= 0)
    {
        // Skin is the material's own when it sets one, else the global skin colour.
        const Color skin =
            material.SetsProperty("_Color_Skin") ? material.GetColor("_Color_Skin") : material.GetColor("Color_Skin");
        // The order is the numbering that the characters' vertex alpha refers to: the skin is slot
        // 1 and the last entry slot 6.
        const std::array<Color, CharacterSlots> slots{skin,
                                                      material.GetColor("Color_Eyes"),
                                                      material.GetColor("Color_Hair"),
                                                      material.GetColor("_Color_Top"),
                                                      material.GetColor("_Color_Bottom"),
                                                      material.GetColor("_Color_Other")};
        // Sent as one run of 6 x 4 floats from the first red on, which needs Color to be just r,
        // g, b and a.
        glUniform4fv(program.slots, CharacterSlots, &slots[0].r);
    }
    // Unit 0 is left active, so that a later bind that names no unit does not displace the shadow
    // map or the road's lines.
    glActiveTexture(GL_TEXTURE0);
}

// Visits what UseMaterial binds, the main texture first and then a road's two. Early uploads and
// the warm-up's keys both come from here, so a texture added to UseMaterial has to be added here
// as well.
void SceneRenderer::ForEachTexture(const Material& material, SurfaceKind kind,
                                   const std::function<void(const Texture&)>& visit) const
{
    if (const auto main = material.GetMainTexture())
        visit(*main);
    if (kind != SurfaceKind::Road)
        return;
    for (const char* property : {LinesProperty, NormalLinesProperty})
        if (const auto lines = material.GetTexture(property))
            visit(*lines);
}

void SceneRenderer::DrawSky()
{
    if (skyProgram.failed)
        return;
    // The sky lies on the far plane and is drawn after the opaque scene, so only what nothing covers is shaded.
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, exactly what the clear leaves behind, so equal depths must
    // pass or no sky would show.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The triangle does not follow the meshes' winding, and the front face is whatever the last
    // draw set, so culling could drop it.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(skyProgram.id);
    const Matrix4 inverse = Inverse(pass.viewProjection);
    glUniformMatrix4fv(skyProgram.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(skyProgram.zenith, 1, glm::value_ptr(pass.zenith));
    glUniform3fv(skyProgram.horizon, 1, glm::value_ptr(pass.horizon));
    glBindVertexArray(emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::FilterEdges()
{
    // Runs only in the edge filter's layout, where this framebuffer is the surface's own. The
    // triangle covers each pixel and blending is off, so no clear is needed first. The scene is
    // read from a texture of its own, as a target cannot be sampled while it is drawn to.
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget.framebuffer);
    glViewport(0, 0, frameTarget.width, frameTarget.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(edgeFilterProgram.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTarget.color);
    glUniform1i(edgeFilterProgram.frame, 0);
    glUniform2f(edgeFilterProgram.texel, 1.0f / static_cast<float>(sceneTarget.width),
                1.0f / static_cast<float>(sceneTarget.height));
    glBindVertexArray(emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void SceneRenderer::DrawLines()
{
    const auto& lines = Overlay::Lines();
    if (lines.empty() || lineProgram.failed)
        return;
    lineData.clear();
    // Two vertices for a line and six floats for a vertex: three lines make 36 floats.
    for (const auto& line : lines)
        for (const Vector2 point : {line.from, line.to})
            lineData.insert(lineData.end(), {point.x, point.y, line.color.r, line.color.g, line.color.b, line.color.a});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(lineProgram.id);
    glBindVertexArray(lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineData.size() * sizeof(float)), lineData.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size() * 2));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Gives the mesh's GL copy and fills it only when the revisions differ, which relies on a new
// entry's revision not matching that of a mesh. The GL objects are made once and keep their names,
// so a changed mesh replaces only the contents. The pointer is good until the mesh's id is
// released.
const GpuMesh* SceneRenderer::Upload(const Mesh& mesh)
{
    GpuMesh& gpu = meshes[mesh.Id()];
    if (gpu.revision == mesh.Revision())
        return &gpu;
    ++stats.uploads;
    if (!gpu.vertexArray)
    {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        const auto attribute = [](GLuint location, GLint size, GLenum type, GLboolean normalized, std::size_t offset)
        {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, type, normalized, sizeof(Vertex), BufferOffset(offset));
        };
        attribute(Position, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
        attribute(Normal, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal));
        attribute(UV, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
        // Normalised, so a byte of 255 reads as 1.0. The bones below are not: a byte of 5 reads as
        // 5.0, which the shader turns back into an index.
        attribute(VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
        attribute(Bones, 4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, bones));
        attribute(Weights, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, weights));
        for (GLuint row = 0; row < ModelRows; ++row)
        {
            glEnableVertexAttribArray(Model0 + row);
            // A divisor of 1 makes the model rows advance with each instance and not with each
            // vertex. Their pointers are set by BindInstances, just before a draw.
            glVertexAttribDivisor(Model0 + row, 1);
        }
        // A vertex array remembers its index buffer, so this bind has to come while the array is
        // still bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBindVertexArray(0);
    }

    const auto count = static_cast<std::size_t>(mesh.VertexCount());
    std::vector<Vertex>& vertices = vertexScratch;
    vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        Vertex& vertex = vertices[i];
        const Vector3 position = mesh.Vertices()[i];
        // A list shorter than the vertices is filled up: normals point up, texture coordinates are
        // zero and colours are white, which leaves the material's colour as it is.
        const Vector3 normal = i < mesh.Normals().size() ? mesh.Normals()[i] : Vector3Up;
        const Vector2 uv = i < mesh.UVs().size() ? mesh.UVs()[i] : Vector2Zero;
        const Color32 color = i < mesh.Colors().size() ? mesh.Colors()[i] : Color32{255, 255, 255, 255};
        const BoneWeight weight = i < mesh.BoneWeights().size() ? mesh.BoneWeights()[i] : BoneWeight{};
        vertex = {{position.x, position.y, position.z},
                  {normal.x, normal.y, normal.z},
                  {uv.x, uv.y},
                  {color.r, color.g, color.b, color.a},
                  {},
                  {weight.weights[0], weight.weights[1], weight.weights[2], weight.weights[3]}};
        // A number past the end of the bone block would read outside it, so it is held to the last
        // bone.
        for (std::size_t k = 0; k < 4; ++k)
            vertex.bones[k] = static_cast<std::uint8_t>(std::min<int>(weight.bones[k], Mesh::MaximumBones - 1));
    }
    std::vector<std::uint32_t>& indices = indexScratch;
    indices.clear();
    gpu.subMeshes.clear();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
    {
        const auto& triangles = mesh.Triangles(subMesh);
        // The sub-meshes share one index buffer: 30 and then 12 indices give the ranges {0, 30}
        // and {30, 12}. The indices themselves are not shifted, because the sub-meshes also share
        // the vertices.
        gpu.subMeshes.push_back(
            {static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // With no mesh's vertex array bound, the index buffer bound below cannot replace the one that
    // another mesh remembers.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    gpu.revision = mesh.Revision();
    return &gpu;
}

GLuint SceneRenderer::Upload(const Texture& texture)
{
    const Texture::Image& image = texture.GetImage();
    // Keyed by the id of the image, so textures whose images carry the same id share one GL copy.
    // The copy is written again when the image's revision has moved on.
    GpuTexture& gpu = textures[image.gpuId];
    if (gpu.texture && gpu.revision == image.revision)
        return gpu.texture;
    ++stats.uploads;
    if (!gpu.texture)
        glGenTextures(1, &gpu.texture);
    Gl::WriteTexture(gpu.texture, texture);
    gpu.revision = image.revision;
    // Has to follow the write, which still reads the texture's pixels.
    texture.LetFilePixelsGo();
    return gpu.texture;
}

// Reads a block from a render texture, or from the frame when `source` is null. The block is
// counted from the bottom left, as GL does, and the rows come back from the bottom up. A block
// that is empty or sticks out is refused with an error, and `pixels` is then left as it was.
bool SceneRenderer::ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color32>& pixels)
{
    context.MakeCurrent();
    EnsureFrameTargets();
    const Target& target = source ? TargetFor(*source) : frameTarget;
    const int x = static_cast<int>(block.x);
    const int y = static_cast<int>(block.y);
    const int width = static_cast<int>(block.width);
    const int height = static_cast<int>(block.height);
    // On a surface 100 wide, a block at x 90 may be 10 wide, since 90 + 10 is 100, but not 11.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > target.width || y + height > target.height)
    {
        Console::Error(fmt::format("Pixels ({}, {}) to ({}, {}) cannot be read from a surface of {} x {}", x, y,
                                   x + width, y + height, target.width, target.height));
        return false;
    }
    pixels.resize(static_cast<std::size_t>(width) * height);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL writes straight into the vector, so Color32 must be four bytes in the order r, g, b, a.
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}

} // namespace Engine::Gl
