#include "content/people/Flock.h"
#include "content/people/Pedestrians.h"
#include "content/street/StreetTemplates.h"
#include "content/traffic/Vehicles.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "tests/content/ContentTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
/// The lighter models that the templates switch to from afar, as the bake writes them.
class FarModelsTest : public BakedContentTest
{
protected:
    /// Every renderer of the template that has lighter meshes: its full mesh and its levels.
    struct Levels
    {
        std::string object;
        const Mesh* full = nullptr;
        const std::vector<MeshLod>* lods = nullptr;
        std::size_t materials = 0;
    };
    static std::vector<Levels> LevelsOf(const std::string& path)
    {
        std::vector<Levels> found;
        const auto loaded = Load(path);
        if (!loaded)
            return found;
        for (SceneObject* object : loaded->AllObjects())
        {
            if (const auto* mesh = object->GetComponent<MeshRenderer>(); mesh && !mesh->lods.empty())
                found.push_back({object->Name(), mesh->mesh.get(), &mesh->lods, mesh->sharedMaterials.size()});
            if (const auto* skin = object->GetComponent<SkinnedMeshRenderer>(); skin && !skin->lods.empty())
                found.push_back({object->Name(), skin->mesh.get(), &skin->lods, skin->sharedMaterials.size()});
        }
        return found;
    }
};

/// A far model stands where the full one does, to the centimetre: a switch that moved an outline would show.
constexpr float OutlineTolerance = 0.05f;

TEST_F(FarModelsTest, FarModelsAreLighterAndKeepTheOutlineAndTheMaterialsOfTheFullOnes)
{
    struct Case
    {
        std::string path;
        std::size_t renderers;   ///< That have lighter meshes.
        bool sameOutline = true; ///< False for stand-ins that only the shadow map sees up close.
    };
    // The player's rider and bicycle cast their shadow with the flock's light parts.
    std::vector<Case> cases{{Content::StreetKit::PoleTemplate, 2}, {"templates/Player", 18, false}};
    for (const std::string& path : Content::StreetKit::BuildingTemplates())
        cases.push_back({path, 1});
    for (const std::string& path : Content::People::PedestrianTemplates())
        cases.push_back({path, 1});
    for (const std::string& path : Content::People::FlockTemplates())
        cases.push_back({path, 9}); // The frame, the figure, the wheels and the small parts.
    for (const std::string& path : Content::Traffic::CarTemplates())
        cases.push_back({path, 1}); // The body.
    for (const std::string& path : Content::Traffic::BusTemplates())
        cases.push_back({path, 1});
    for (const std::string& path : Content::Traffic::MotoTemplates())
        cases.push_back({path, 1});

    for (const auto& [path, renderers, sameOutline] : cases)
    {
        SCOPED_TRACE(path);
        const auto levels = LevelsOf(path);
        EXPECT_EQ(levels.size(), renderers);
        for (const Levels& level : levels)
        {
            SCOPED_TRACE(level.object);
            ASSERT_NE(level.full, nullptr);
            float threshold = 1e9f;
            int triangles = level.full->TriangleCount();
            for (const MeshLod& lod : *level.lods)
            {
                EXPECT_GT(lod.screenHeight, 0.0f);
                EXPECT_LT(lod.screenHeight, threshold) << "Lighter meshes come last, for smaller sizes";
                threshold = lod.screenHeight;
                if (!lod.mesh)
                    continue; // Past here the renderer draws nothing.
                EXPECT_LT(lod.mesh->TriangleCount(), triangles);
                triangles = lod.mesh->TriangleCount();
                EXPECT_LE(static_cast<std::size_t>(lod.mesh->SubMeshCount()),
                          std::max<std::size_t>(level.materials, 1));
                EXPECT_EQ(lod.mesh->IsSkinned(), level.full->IsSkinned());
                if (lod.mesh->IsSkinned())
                {
                    EXPECT_EQ(lod.mesh->BindPoses().size(), level.full->BindPoses().size()) << "The same bones";
                }
                if (sameOutline)
                {
                    const Bounds& full = level.full->GetBounds();
                    const Bounds& far = lod.mesh->GetBounds();
                    for (int axis = 0; axis < 3; ++axis)
                    {
                        EXPECT_NEAR(far.Min()[axis], full.Min()[axis], OutlineTolerance) << "axis " << axis;
                        EXPECT_NEAR(far.Max()[axis], full.Max()[axis], OutlineTolerance) << "axis " << axis;
                    }
                }
            }
        }
    }
}
} // namespace
