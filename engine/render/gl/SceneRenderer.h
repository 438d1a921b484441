#pragma once

// Private to engine/render: the OpenGL ES 3 side of the drawing system.

#include "engine/device/GraphicsContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlShaders.h"

#include <GLES3/gl31.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{
class Camera;
class Material;
class Mesh;
class Renderer;
class Texture;
} // namespace Engine

namespace Engine::Gl
{

/// A vertex as the graphics card reads it: position, normal, texture coordinates, colour, bones, weights.
struct PackedVertex
{
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
    std::uint8_t bones[4];
    float weights[4];
};

struct GpuMesh
{
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    std::uint64_t revision = 0;
    struct Range
    {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    std::vector<Range> subMeshes;
};

struct GpuTexture
{
    GLuint texture = 0;
    std::uint64_t revision = 0;
};

/// A framebuffer with a colour and a depth attachment; multisampled ones hold renderbuffers.
struct Target
{
    GLuint framebuffer = 0;
    GLuint color = 0; ///< A texture, or a renderbuffer when multisampled.
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
};

struct Program
{
    GLuint id = 0;
    bool failed = false;
    std::uint64_t passStamp = 0; ///< The pass whose shared values it holds.
    GLint viewProjection = -1;
    GLint shadowMatrix = -1;
    GLint bendPivot = -1;
    GLint bendAmount = -1;
    GLint color = -1;
    GLint mainTex = -1;
    GLint cameraPosition = -1;
    GLint hazeColor = -1;
    GLint haze = -1;
    GLint sunDirection = -1;
    GLint sunColor = -1;
    GLint shadowStrength = -1;
    GLint shadowFade = -1;
    GLint shadowMap = -1;
    GLint extraDirections = -1;
    GLint extraColors = -1;
    GLint ambientSky = -1;
    GLint ambientGround = -1;
    GLint lines = -1;
    GLint normalLines = -1;
    GLint hasLines = -1;
    GLint hasNormalLines = -1;
    GLint planeScale = -1;
    GLint slots = -1;
    GLint inverseViewProjection = -1;
    GLint frame = -1;
    GLint texel = -1;
    GLint zenith = -1;
    GLint horizon = -1;
};

/// One submesh of one renderer to draw, with what sorts it into batches.
struct DrawItem
{
    Engine::Renderer* renderer = nullptr;
    const GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t subMesh = 0;
    SurfaceKind kind = SurfaceKind::Standard;
    bool textured = false; ///< The material has a main texture; without one the program samples none.
    bool skinned = false;
    bool mirrored = false;
    bool receiveShadows = true;  ///< Its pixels look the sun's shadow up: it takes shadows and lies within their reach.
    bool twoSidedShadow = false; ///< Casts from the faces turned from the sun too, not only from those turned to it.
    float distance = 0;
    std::uint32_t triangles = 0;
    Matrix4 model{1};
};

/// The values that stay the same for every draw of one camera's pass.
struct PassValues
{
    Matrix4 viewProjection{1};
    Matrix4 shadowMatrix{1};
    Vector3 cameraPosition{0, 0, 0};
    Vector3 bendPivot{0, 0, 0};
    float bendAmount = 0;
    bool shadows = false;
    Vector3 sunDirection{0, 1, 0};
    Vector3 sunColor{0, 0, 0};
    float shadowStrength = 0;
    Vector2 shadowFade{0, 1}; ///< Metres from the camera where shadows start to fade, and where they are gone.
    int extraCount = 0;
    std::array<Vector3, MaximumExtraLights> extraDirections{};
    std::array<Vector3, MaximumExtraLights> extraColors{};
    Vector3 ambientSky{0, 0, 0};
    Vector3 ambientGround{0, 0, 0};
    Vector3 hazeColor{0, 0, 0};
    Vector2 haze{0, 0};
    Vector3 zenith{0, 0, 0};
    Vector3 horizon{0, 0, 0};
    /// What turns a renderer's box into the share of the view's height that it spans, for its level of detail:
    /// in a perspective view, the share that a metre spans a metre away; in a parallel one, the share of a metre.
    float viewHeightPerMetre = 1;
    bool viewParallel = false;
    /// The same for the shadow map, measured in the view's pixels: a renderer spans as many of the map's texels
    /// as it would span pixels at this share.
    float shadowHeightPerMetre = 0;
};

/// A run of draw items that one call draws.
struct Batch
{
    std::size_t first = 0;
    std::size_t end = 0;
};

enum class BatchOrdering
{
    AsSorted,
    NearestFirst, ///< By each batch's nearest item, for opaque draws.
};

class SceneRenderer : public Graphics::Backend
{
public:
    SceneRenderer(GraphicsContext& context, const RenderSettings& settings);
    ~SceneRenderer() override;

    void RenderFrame();
    void FinishFrame();

    bool ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color32>& pixels) override;
    FrameStats LastFrame() const override { return stats; }
    void CountMeshes(bool on);
    const std::vector<MeshTally>& MeshCounts() const { return meshCounts; }

private:
    void ReleaseForgotten();
    /// Puts on the card what the scenes loaded since the last frame may draw, and builds its programs, renderers
    /// that are off or on inactive objects included: a software renderer decodes, uploads and compiles on the
    /// calling thread, which would stall the frame in which each first shows.
    void PrepareLoadedScenes();
    void Prepare(Engine::Renderer& renderer);
    void PrepareMaterial(const Material& material, bool skinned, const GpuMesh* mesh, int subMesh);
    /// Draws with each prepared material's programs once, to no pixel: a software renderer compiles the code of a
    /// program for the textures and the state it is drawn with only when it is first drawn so.
    void WarmPrograms();
    void WarmDraw(const DrawItem& item, std::size_t instance, bool shadowPass);
    void EnsureFrameTargets();
    /// Whether `later`, drawn after `earlier`, leaves none of its pixels showing.
    bool CoversEarlier(const Camera& later, const Camera& earlier) const;
    void RenderCamera(Camera& camera);
    void PreparePass(const Camera& camera, int targetHeight);
    void CollectItems(const Camera& camera);
    void AddItems(Engine::Renderer& renderer, const Camera& camera, bool visible, bool casts);
    void AddPassItems(Engine::Renderer& renderer, const Mesh* mesh, bool shadowPass);
    void CountMesh(const Mesh& mesh, int triangles, bool shadowPass);
    /// Whether a caster's shadow can fall within the shadow distance, where shadows show.
    bool ReachesShadowedGround(const Bounds& box) const;
    /// The shadow map as the target, with the depth test, depth writes and the casters' offset on, blending off.
    void BindShadowTarget();
    void DrawShadowPass();
    void DrawItems(std::vector<DrawItem>& items, bool shadowPass, BatchOrdering order = BatchOrdering::AsSorted);
    void DrawSky();
    void DrawLines();
    void FilterEdges();

    Program& SceneProgramFor(const DrawItem& item, bool shadowPass);
    void UsePassValues(Program& program, bool shadowPass);
    void UseMaterial(Program& program, const Material& material);
    /// The textures that a material's program reads besides the shadow map: its main one, and the road's lines.
    void ForEachTexture(const Material& material, SurfaceKind kind,
                        const std::function<void(const Texture&)>& visit) const;
    void BindTexture(int unit, const Texture* texture);
    const GpuMesh* Upload(const Mesh& mesh);
    GLuint Upload(const Texture& texture);
    Target& TargetFor(const RenderTexture& texture);
    void UploadInstances(const std::vector<DrawItem>& items);

    GraphicsContext& context;
    RenderSettings settings;
    bool software = false; ///< The renderer draws on the processor.
    int sinceHandOver = 0; ///< Triangles issued since the commands were last handed to a software renderer's threads.
    FrameStats stats;
    bool countingMeshes = false;
    std::vector<MeshTally> meshCounts;
    std::unordered_map<const Mesh*, std::size_t> meshCountIndex; ///< Of this frame's meshes in `meshCounts`.

    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::unordered_map<std::uint64_t, Target> renderTextures;
    std::unordered_map<int, Program> programs;
    std::vector<int> preparedScenes; ///< The ids of the loaded scenes whose renderers are on the card.
    std::set<std::pair<const Material*, bool>> preparedMaterials; ///< Of the scenes being prepared; and skinned.
    std::vector<DrawItem> warmItems; ///< One for each material prepared, on one of its meshes.
    bool warmCaster = false;         ///< Something prepared casts a shadow; and something skinned.
    bool warmSkinnedCaster = false;
    /// A program with the textures (their card ids, in the material's order) that it was drawn with.
    using WarmKey = std::pair<const Program*, std::array<std::uint64_t, 3>>;
    std::set<WarmKey> warmed;
    Program skyProgram;
    Program lineProgram;
    Program edgeFilterProgram;

    Target sceneTarget; ///< What cameras draw the screen's view into, when it is anti-aliased afterwards.
    /// What the screen shows and read-back reads; with the edge filter, the surface's own framebuffer (0), which a
    /// window may clear when it shows the frame, so there the frame is read before `Present`.
    Target frameTarget;
    Target shadowTarget;
    GLuint shadowTexture = 0;
    GLuint whiteTexture = 0;
    GLuint instanceBuffer = 0;
    GLuint boneBuffer = 0;
    GLuint lineBuffer = 0;
    GLuint lineArray = 0;
    GLuint emptyArray = 0;

    PassValues pass;
    std::uint64_t passStamp = 0;
    std::vector<DrawItem> opaqueItems;
    std::vector<DrawItem> blendedItems;
    std::vector<DrawItem> shadowItems;
    std::vector<Batch> batches;
    std::vector<float> instanceData;
    std::vector<float> lineData;
    std::vector<PackedVertex> vertexScratch;
    std::vector<std::uint32_t> indexScratch;
    std::vector<std::uint64_t> forgotten;
    std::array<Vector4, 6> frustum{};
    Matrix4 shadowViewProjection{1};
};

} // namespace Engine::Gl
