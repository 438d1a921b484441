// glTF binary files for meshes. glTF is right-handed (x to the left, seen from behind); the engine is
// left-handed, so x is mirrored on the way in and out, and with it the winding of the triangles. glTF's
// texture coordinates start at the image's top, the engine's at its bottom.

#include "engine/core/Console.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>

namespace Engine
{

namespace
{
constexpr int ModeTriangles = 4;
constexpr float ByteMax = 255;
constexpr float ShortMax = 65535;
constexpr float NormalByteMax = 127; ///< A signed byte's full scale, as glTF reads normalized bytes.

// Its own inverse, so the reader and the writer both use it: (2, 1, 0) becomes (-2, 1, 0) and
// comes back.
Vector3 Mirror(Vector3 v)
{
    return {-v.x, v.y, v.z};
}

Matrix4 Mirror(const Matrix4& m)
{
    // The right flip takes a mirrored point into the matrix's own space, and the left one mirrors
    // the result again. A move by (3, 1, 0) becomes one by (-3, 1, 0).
    const Matrix4 flip = TRS(Vector3Zero, QuaternionIdentity, {-1, 1, 1});
    return flip * m * flip;
}

/// The values of an accessor as floats, `components` a element; none when the accessor does not fit its
/// buffer or is of a kind that cannot be read so.
std::optional<std::vector<float>> ReadFloats(const tinygltf::Model& model, int accessorIndex, int components)
{
    // An attribute that is absent arrives as -1 and ends here, so callers need no test of their
    // own.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size()))
        return std::nullopt;
    const auto& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    // The component count has to match exactly; ReadColors relies on that to tell colours with
    // alpha from those without. Sparse accessors and those without a view are not read.
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components ||
        accessor.sparse.isSparse || accessor.bufferView < 0 ||
        accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
        return std::nullopt;
    const auto& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        return std::nullopt;
    const auto& buffer = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if (componentSize <= 0)
        return std::nullopt;
    const std::size_t elementSize = static_cast<std::size_t>(componentSize) * components;
    // A stride of 0 means that the elements follow each other without gaps.
    const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    const std::size_t count = accessor.count;
    // Answered before the range check, where count - 1 would wrap round. An empty result differs
    // from none: the accessor was sound but holds nothing.
    if (count == 0)
        return std::vector<float>{};
    // The last element needs only its own size, not a full stride: 3 elements of 12 bytes, 16
    // apart, take 2 * 16 + 12 = 44 bytes. The division comes first so that the product after it
    // cannot wrap.
    if (stride < elementSize || count > std::numeric_limits<std::size_t>::max() / stride ||
        accessor.byteOffset + (count - 1) * stride + elementSize > view.byteLength ||
        view.byteOffset + view.byteLength > buffer.size())
        return std::nullopt;

    std::vector<float> values(count * static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < count; ++i)
    {
        for (int c = 0; c < components; ++c)
        {
            // For floats in threes packed at 12 bytes, component 2 of element 1 lies at start + 12
            // + 8.
            const std::uint8_t* at = buffer.data() + start + i * stride + static_cast<std::size_t>(c) * componentSize;
            float value = 0;
            switch (accessor.componentType)
            {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                // Copied bytewise, because the address in the buffer need not be aligned for a
                // float.
                std::memcpy(&value, at, sizeof value);
                break;
            case TINYGLTF_COMPONENT_TYPE_BYTE:
            {
                const auto raw = static_cast<float>(static_cast<std::int8_t>(*at));
                // A signed byte reaches one step further down than up: -128 / 127 is about -1.008,
                // which is raised to -1.
                value = accessor.normalized ? std::max(raw / NormalByteMax, -1.0f) : raw;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                // Normalized, 255 gives 1 and 51 gives 0.2; otherwise the number is kept as it is,
                // as bone indices need.
                value = accessor.normalized ? static_cast<float>(*at) / ByteMax : static_cast<float>(*at);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            {
                std::uint16_t raw = 0;
                std::memcpy(&raw, at, sizeof raw);
                value = accessor.normalized ? static_cast<float>(raw) / ShortMax : static_cast<float>(raw);
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            {
                std::uint32_t raw = 0;
                std::memcpy(&raw, at, sizeof raw);
                value = static_cast<float>(raw);
                break;
            }
            // Component types without a case above, such as signed shorts, make the whole accessor
            // unreadable.
            default:
                return std::nullopt;
            }
            values[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = value;
        }
    }
    return values;
}

std::optional<std::vector<std::uint32_t>> ReadIndices(const tinygltf::Model& model, int accessorIndex)
{
    const auto values = ReadFloats(model, accessorIndex, 1);
    if (!values)
        return std::nullopt;
    std::vector<std::uint32_t> indices(values->size());
    for (std::size_t i = 0; i < values->size(); ++i)
        indices[i] = static_cast<std::uint32_t>((*values)[i]);
    return indices;
}

int Attribute(const tinygltf::Primitive& primitive, const char* name)
{
    // Gives the accessor's index, or -1 for an attribute that the primitive lacks, which
    // ReadFloats turns into none.
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

/// Gathers the primitives of one mesh into vertex lists and one triangle list each.
class MeshReader
{
public:
    explicit MeshReader(const tinygltf::Model& model) : model(model) {}

    // Takes the primitives in file order, which becomes the order of the submeshes. It stops at
    // the first bad one; `failure` then holds the end of a sentence that DecodeGlb begins with
    // "it".
    bool Read(const tinygltf::Mesh& source, std::string& failure)
    {
        for (const auto& primitive : source.primitives)
            if (!ReadPrimitive(primitive, failure))
                return false;
        return true;
    }

    void Fill(Mesh& mesh) const
    {
        // Positions go first because the mesh checks every later list against their number.
        mesh.SetVertices(positions);
        // A list of another length means that some primitive lacked the attribute, so the values
        // after it would belong to the wrong vertices. With primitives of 4 and 3 vertices and
        // normals on the first alone, 4 is not 7 and the list is dropped whole. The lists below
        // follow the same rule.
        mesh.SetNormals(normals.size() == positions.size() ? normals : std::vector<Vector3>{});
        mesh.SetUVs(uvs.size() == positions.size() ? uvs : std::vector<Vector2>{});
        mesh.SetColors(colors.size() == positions.size() ? colors : std::vector<Color32>{});
        mesh.SetBoneWeights(weights.size() == positions.size() ? weights : std::vector<BoneWeight>{});
        // The submeshes have to exist before SetTriangles accepts their numbers.
        mesh.SetSubMeshCount(static_cast<int>(triangles.size()));
        for (std::size_t i = 0; i < triangles.size(); ++i)
            mesh.SetTriangles(triangles[i], static_cast<int>(i));
        // Comes last, as normals are worked out from the triangles just set. This replaces the
        // normals of all primitives, even of those that had some.
        if (normals.size() != positions.size())
            mesh.RecalculateNormals();
    }

private:
    bool ReadPrimitive(const tinygltf::Primitive& primitive, std::string& failure)
    {
        // An unset mode, -1, counts as triangles, which is glTF's default.
        if (primitive.mode != ModeTriangles && primitive.mode != -1)
        {
            failure = "has a primitive that is not made of triangles";
            return false;
        }
        // Primitives over the same vertices (as this engine writes them) share them once read.
        const auto shared = std::find_if(read.begin(), read.end(), [&](const ReadVertices& done)
                                         { return done.attributes == primitive.attributes; });
        // Sharing needs the same accessor for every attribute. Three submeshes written by
        // EncodeGlb over 8 vertices are read as 8 vertices and three triangle lists, not as 24
        // vertices.
        if (shared != read.end())
            return ReadTriangles(primitive, shared->base, shared->count, failure);

        // Positions are the one attribute a primitive cannot do without; they also fix the count
        // that the others have to match.
        const auto points = ReadFloats(model, Attribute(primitive, "POSITION"), 3);
        if (!points || points->empty())
        {
            failure = "has a primitive without sound positions";
            return false;
        }
        // Where this primitive's vertices begin in the joined lists. Taken before any are added,
        // since its indices count from its own first vertex.
        const auto base = static_cast<std::uint32_t>(positions.size());
        const std::size_t count = points->size() / 3;
        read.push_back({primitive.attributes, base, count});
        for (std::size_t i = 0; i < count; ++i)
            positions.push_back(Mirror({(*points)[i * 3], (*points)[i * 3 + 1], (*points)[i * 3 + 2]}));

        if (const auto values = ReadFloats(model, Attribute(primitive, "NORMAL"), 3);
            values && values->size() == count * 3)
        {
            for (std::size_t i = 0; i < count; ++i)
            {
                // Normals kept in bytes come back a hair off unit length.
                const Vector3 normal = Mirror({(*values)[i * 3], (*values)[i * 3 + 1], (*values)[i * 3 + 2]});
                const float length = glm::length(normal);
                // A normal of zero length is kept as it is, which avoids dividing by 0.
                normals.push_back(length > 0 ? normal / length : normal);
            }
        }
        // The second coordinate is turned over: 0 at the image's top becomes 1, and 0.25 becomes
        // 0.75.
        if (const auto values = ReadFloats(model, Attribute(primitive, "TEXCOORD_0"), 2);
            values && values->size() == count * 2)
            for (std::size_t i = 0; i < count; ++i)
                uvs.push_back({(*values)[i * 2], 1 - (*values)[i * 2 + 1]});
        ReadColors(primitive, count);
        ReadWeights(primitive, count);
        return ReadTriangles(primitive, base, count, failure);
    }

    bool ReadTriangles(const tinygltf::Primitive& primitive, std::uint32_t base, std::size_t count,
                       std::string& failure)
    {
        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0)
        {
            const auto values = ReadIndices(model, primitive.indices);
            if (!values)
            {
                failure = "has a primitive whose indices do not fit its buffer";
                return false;
            }
            indices = *values;
        }
        else
        {
            // Without indices the vertices are used in order, each three making a triangle.
            for (std::uint32_t i = 0; i < count; ++i)
                indices.push_back(i);
        }
        // Mirroring x turns every triangle to face the other way; swapping two corners, (0, 1, 2)
        // to (0, 2, 1), turns it back.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        for (std::uint32_t& index : indices)
        {
            // Tested before the base is added, so that an index cannot reach into another
            // primitive's vertices. With base 4 and count 3, index 2 becomes 6 and index 3 is
            // refused.
            if (index >= count)
            {
                failure = "has a triangle whose vertex is not there";
                return false;
            }
            index += base;
        }
        // Leftover corners are cut, 7 indices to 6, because the mesh refuses a list that is not in
        // threes.
        indices.resize(indices.size() - indices.size() % 3);
        triangles.push_back(std::move(indices));
        return true;
    }

    void ReadColors(const tinygltf::Primitive& primitive, std::size_t count)
    {
        const int accessor = Attribute(primitive, "COLOR_0");
        // Four components are tried first, then three. A file without colours fails both and adds
        // none, which is no error.
        auto values = ReadFloats(model, accessor, 4);
        int components = 4;
        if (!values)
        {
            values = ReadFloats(model, accessor, 3);
            components = 3;
        }
        if (!values || values->size() != count * static_cast<std::size_t>(components))
            return;
        for (std::size_t i = 0; i < count; ++i)
        {
            const float* c = &(*values)[i * static_cast<std::size_t>(components)];
            // Colours without alpha become opaque.
            colors.push_back(Color{c[0], c[1], c[2], components == 4 ? c[3] : 1.0f}.ToColor32());
        }
    }

    void ReadWeights(const tinygltf::Primitive& primitive, std::size_t count)
    {
        const auto joints = ReadFloats(model, Attribute(primitive, "JOINTS_0"), 4);
        const auto amounts = ReadFloats(model, Attribute(primitive, "WEIGHTS_0"), 4);
        // Joints and weights are of use only together, so if either is absent or of the wrong
        // length, neither is taken.
        if (!joints || !amounts || joints->size() != count * 4 || amounts->size() != count * 4)
            return;
        for (std::size_t i = 0; i < count; ++i)
        {
            BoneWeight weight;
            for (std::size_t k = 0; k < 4; ++k)
            {
                // Held to the last bone allowed while still a float, before it is narrowed to 16
                // bits: joint 300 becomes 127.
                weight.bones[k] =
                    static_cast<std::uint16_t>(std::min((*joints)[i * 4 + k], float{Mesh::MaximumBones - 1}));
                weight.weights[k] = (*amounts)[i * 4 + k];
            }
            weights.push_back(weight);
        }
    }

    // Remembers which accessors have been read and where their vertices went, so that a later
    // primitive can point at them.
    struct ReadVertices
    {
        std::map<std::string, int> attributes;
        std::uint32_t base = 0;
        std::size_t count = 0;
    };

    // Held by reference: the model has to outlive the reader.
    const tinygltf::Model& model;
    std::vector<ReadVertices> read;
    // This list and the four after it run in parallel, one entry a vertex, as long as every
    // primitive has the attribute; Fill checks that by their lengths.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<BoneWeight> weights;
    // One list a primitive, with indices that already count from the start of the joined vertices.
    std::vector<std::vector<std::uint32_t>> triangles;
};

// Reports each image as loaded without decoding it, so that a model with textures still opens when
// only its shape is wanted.
bool IgnoreImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    return true;
}

/// Appends data to the single buffer and makes a view and an accessor over it; gives the accessor's index.
class GlbWriter
{
public:
    // Makes the one buffer here, since Add writes to the front buffer without looking whether
    // there is one.
    explicit GlbWriter(tinygltf::Model& model) : model(model) { model.buffers.emplace_back(); }

    /// `stride`: the bytes from one element to the next, when they are padded to it (0: packed).
    template <typename T>
    int Add(const std::vector<T>& values, int type, int componentType, bool normalized = false, int target = 0,
            std::size_t stride = 0)
    {
        auto& data = model.buffers.front().data;
        // Every view starts on a multiple of four, which suits each component type written here.
        // After 6 bytes two zeros follow and the next view starts at 8; the padding belongs to no
        // view.
        while (data.size() % 4 != 0)
            data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        view.byteStride = stride;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        model.bufferViews.push_back(view);

        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.normalized = normalized;
        accessor.type = type;
        // Counted from bytes, because T may be a single component or a whole element. Twelve
        // floats as VEC3 give 48 / 12 = 4 elements; sixteen bytes of padded normals with a stride
        // of 4 also give 4.
        accessor.count =
            values.size() * sizeof(T) /
            (stride ? stride
                    : static_cast<std::size_t>(
                          tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(componentType))) *
                          static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type))));
        model.accessors.push_back(accessor);
        return static_cast<int>(model.accessors.size()) - 1;
    }

private:
    tinygltf::Model& model;
};
} // namespace

std::shared_ptr<Mesh> DecodeGlb(std::span<const std::uint8_t> bytes, const std::string& source)
{
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(IgnoreImages, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    // An empty span is turned away before the loader sees it; the error text then stays empty and
    // the message below supplies its own.
    const bool loaded = !bytes.empty() && loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                                                      static_cast<unsigned int>(bytes.size()));
    if (!loaded || model.meshes.empty())
    {
        Console::Error(fmt::format("The mesh {} cannot be read: {}", source,
                                   !loaded ? (error.empty() ? std::string("it is not a glTF binary file") : error)
                                           : std::string("it holds no mesh")));
        return nullptr;
    }

    MeshReader reader(model);
    std::string failure;
    // Only the first mesh of the file is read; others are passed over.
    if (!reader.Read(model.meshes.front(), failure))
    {
        Console::Error(fmt::format("The mesh {} cannot be read: it {}", source, failure));
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = model.meshes.front().name;
    reader.Fill(*mesh);

    // Only the first skin is used, and its matrices are taken in the order of its joints, which
    // the vertices' bone indices refer to.
    if (!model.skins.empty())
    {
        const auto& skin = model.skins.front();
        const auto matrices = ReadFloats(model, skin.inverseBindMatrices, 16);
        // Absent matrices, or more of them than a mesh may have bones, leave the bind poses empty,
        // and the mesh then does not count as skinned.
        if (matrices && matrices->size() / 16 <= static_cast<std::size_t>(Mesh::MaximumBones))
        {
            std::vector<Matrix4> poses(matrices->size() / 16);
            for (std::size_t i = 0; i < poses.size(); ++i)
            {
                // The 16 floats are copied straight across, as both sides lay a matrix out in the
                // same order; only the mirroring changes them.
                std::memcpy(&poses[i][0][0], &(*matrices)[i * 16], sizeof(Matrix4));
                poses[i] = Mirror(poses[i]);
            }
            mesh->SetBindPoses(poses);
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> LoadMeshAsset(const std::string& path)
{
    // Asked first, so a built-in shape wins over a file of the same path.
    if (auto primitive = Primitives::Find(path))
        return primitive;
    const std::string file = path + ".glb";
    if (!Assets::Exists(file))
    {
        Console::Error(fmt::format("The mesh {} is missing: there is no {}", path, file));
        return nullptr;
    }
    const auto bytes = Assets::ReadBytes(file);
    auto mesh = bytes ? DecodeGlb(*bytes, file) : nullptr;
    if (mesh)
    {
        // A mesh without a name in its file is called after the last part of its path: "cars/van"
        // gives "van".
        if (mesh->name.empty())
            mesh->name = path.substr(path.find_last_of('/') + 1);
        mesh->SetAssetPath(path);
    }
    return mesh;
}

std::vector<std::uint8_t> EncodeGlb(const Mesh& mesh)
{
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "Kerbside";
    // Adds the buffer to the model, so it has to come before any accessor is made.
    GlbWriter writer(model);

    std::vector<float> positions;
    // Mirrored by hand while flattening, three floats a vertex, to match what MeshReader undoes.
    for (const Vector3& p : mesh.Vertices())
        positions.insert(positions.end(), {-p.x, p.y, p.z});
    const int positionAccessor =
        writer.Add(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, false, TINYGLTF_TARGET_ARRAY_BUFFER);
    const Bounds& bounds = mesh.GetBounds();
    // glTF wants the range of the positions stated. Mirroring swaps the ends of x: a box from 1 to
    // 3 becomes one from -3 to -1, so the least x comes from the greatest.
    model.accessors[static_cast<std::size_t>(positionAccessor)].minValues = {-bounds.Max().x, bounds.Min().y,
                                                                             bounds.Min().z};
    model.accessors[static_cast<std::size_t>(positionAccessor)].maxValues = {-bounds.Min().x, bounds.Max().y,
                                                                             bounds.Max().z};

    std::map<std::string, int> attributes{{"POSITION", positionAccessor}};
    if (!mesh.Normals().empty())
    {
        // A byte for each axis, padded to four: a third of the floats' bytes, and finer than any shading shows.
        const auto toByte = [](float axis)
        { return static_cast<std::int8_t>(std::lround(std::clamp(axis, -1.0f, 1.0f) * NormalByteMax)); };
        // An axis of 0.5 is 63.5 steps and rounds to 64, read back as about 0.504; the reader
        // brings the normal to unit length again. The scale of 127 leaves -128 unused.
        std::vector<std::int8_t> normals;
        for (const Vector3& n : mesh.Normals())
            normals.insert(normals.end(), {toByte(-n.x), toByte(n.y), toByte(n.z), 0});
        // The stride of 4 tells Add to count a padded group of four bytes as one normal of three
        // components.
        attributes["NORMAL"] = writer.Add(normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE, true,
                                          TINYGLTF_TARGET_ARRAY_BUFFER, 4);
        // Plain glTF has no byte normals, so the extension is also listed as required: a tool that
        // does not know it can then refuse the file rather than misread it.
        model.extensionsUsed = {"KHR_mesh_quantization"};
        model.extensionsRequired = {"KHR_mesh_quantization"};
    }
    if (!mesh.UVs().empty())
    {
        std::vector<float> uvs;
        for (const Vector2& uv : mesh.UVs())
            uvs.insert(uvs.end(), {uv.x, 1 - uv.y});
        // Inside the texture, as every model's are, two bytes an axis place a point finer than any texel.
        if (std::all_of(uvs.begin(), uvs.end(), [](float axis) { return axis >= 0 && axis <= 1; }))
        {
            std::vector<std::uint16_t> shorts;
            shorts.reserve(uvs.size());
            // Scaled to the full 16 bits and rounded: 0.25 becomes 16384, read back as about
            // 0.250004.
            for (const float axis : uvs)
                shorts.push_back(static_cast<std::uint16_t>(std::lround(axis * ShortMax)));
            attributes["TEXCOORD_0"] = writer.Add(shorts, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                                  true, TINYGLTF_TARGET_ARRAY_BUFFER);
            model.extensionsUsed = {"KHR_mesh_quantization"};
            model.extensionsRequired = {"KHR_mesh_quantization"};
        }
        else
        {
            // Coordinates beyond 0 to 1, as on a repeating texture, would not fit the normalized
            // shorts. A single one, such as 2.5, keeps the whole list in floats.
            attributes["TEXCOORD_0"] =
                writer.Add(uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT, false, TINYGLTF_TARGET_ARRAY_BUFFER);
        }
    }
    if (!mesh.Colors().empty())
        attributes["COLOR_0"] = writer.Add(mesh.Colors(), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                           true, TINYGLTF_TARGET_ARRAY_BUFFER);
    // Needs both weights and bind poses, the same test that decides below whether a skin is
    // written.
    if (mesh.IsSkinned())
    {
        std::vector<std::uint16_t> joints;
        std::vector<float> weights;
        for (const BoneWeight& weight : mesh.BoneWeights())
        {
            joints.insert(joints.end(), weight.bones.begin(), weight.bones.end());
            weights.insert(weights.end(), weight.weights.begin(), weight.weights.end());
        }
        attributes["JOINTS_0"] = writer.Add(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, false,
                                            TINYGLTF_TARGET_ARRAY_BUFFER);
        attributes["WEIGHTS_0"] =
            writer.Add(weights, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT, false, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    tinygltf::Mesh written;
    written.name = mesh.name;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
    {
        // A copy, because the corners are swapped back to glTF's winding and the mesh itself must
        // not change.
        std::vector<std::uint32_t> indices = mesh.Triangles(subMesh);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        tinygltf::Primitive primitive;
        // Every submesh names the same accessors, so the vertices are stored once, and
        // ReadPrimitive recognises them by this equality.
        primitive.attributes = attributes;
        primitive.mode = ModeTriangles;
        // Each submesh gets its own material number, and the empty material added at the loop's
        // end makes that number valid.
        primitive.material = subMesh;
        // Half the bytes where every corner fits in 16 bits, as nearly every model's do.
        if (mesh.Vertices().size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1})
        {
            primitive.indices =
                writer.Add(std::vector<std::uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR,
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, false, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        }
        else
        {
            primitive.indices = writer.Add(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, false,
                                           TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        }
        written.primitives.push_back(std::move(primitive));
        model.materials.emplace_back();
    }
    model.meshes.push_back(std::move(written));

    // The mesh's node has to be number 0, as the skin is attached to the front node; the bones
    // follow from number 1.
    tinygltf::Node node;
    node.mesh = 0;
    model.nodes.push_back(node);
    if (mesh.IsSkinned())
    {
        // Each bone is a node placed where the bind pose puts it; the skin's matrices carry the same poses.
        tinygltf::Skin skin;
        std::vector<float> matrices;
        for (const Matrix4& pose : mesh.BindPoses())
        {
            const Matrix4 mirrored = Mirror(pose);
            const float* values = &mirrored[0][0];
            matrices.insert(matrices.end(), values, values + 16);
            tinygltf::Node bone;
            // A bind pose leads from the mesh's space into the bone's, so its inverse gives the
            // bone's place in the mesh.
            const Matrix4 placed = Inverse(mirrored);
            bone.matrix.assign(&placed[0][0], &placed[0][0] + 16);
            // Taken before the node is added, when the size equals the number that the bone is
            // about to get: 1 for the first.
            skin.joints.push_back(static_cast<int>(model.nodes.size()));
            model.nodes.push_back(bone);
        }
        // Neither vertex nor index data, so the view's target stays 0.
        skin.inverseBindMatrices = writer.Add(matrices, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT);
        model.skins.push_back(skin);
        model.nodes.front().skin = 0;
    }
    tinygltf::Scene scene;
    // Every node is a root of the scene. The bones have no parents, so their matrices place them
    // directly.
    for (int i = 0; i < static_cast<int>(model.nodes.size()); ++i)
        scene.nodes.push_back(i);
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    std::ostringstream stream;
    tinygltf::TinyGLTF saver;
    // The two flags ask for compact JSON and for the binary container, which is the form DecodeGlb
    // reads.
    saver.WriteGltfSceneToStream(&model, stream, false, true);
    // The string serves only as a holder of raw bytes, zeros included, so its range is copied and
    // not read as text.
    const std::string text = stream.str();
    return {text.begin(), text.end()};
}

} // namespace Engine
