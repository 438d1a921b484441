/*
 * Dresses twelve pedestrians from two cloths in a single frame and checks that the parts of each
 * one match, while the material they all started from stays untouched. The components draw when
 * that frame starts them, so renderers, textures and the start flag are set before it runs.
 */
#include "game/pedestrians/PasserByTextureRandomizer.h"

#include "engine/EngineTypes.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/core/FrameworkCore.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"

#include <set>

using Engine::SceneObject;

class PasserByTextureRandomizerTest : public EngineTest
{
protected:
    PasserByTextureRandomizerTest()
    {
        Engine::RegisterEngineTypes();
        Maldrek::RegisterFrameworkCoreTypes();
        RegisterGameTypes();
    }
};

TEST_F(PasserByTextureRandomizerTest, EveryPartOfAPedestrianWearsTheDrawnClothOnItsOwnMaterial)
{
    // Has no main texture to begin with, so a null texture at the end shows that no cloth was
    // written to it.
    auto shared = std::make_shared<Engine::Material>("Standard");
    const std::vector<std::shared_ptr<Engine::Texture>> cloths{Engine::Texture::Create(2, 2),
                                                               Engine::Texture::Create(2, 2)};
    std::vector<PasserByTextureRandomizer*> people;
    for (int i = 0; i < 12; ++i)
    {
        SceneObject& person = MakeObject("Pedestrian");
        auto& dress = person.AddComponent<PasserByTextureRandomizer>();
        for (const char* part : {"Body", "Head"})
        {
            auto& renderer = SceneObject::Create(part, &person).AddComponent<Engine::SkinnedMeshRenderer>();
            renderer.sharedMaterials = {shared};
            dress.skinnedMeshRenderers.emplace_back(renderer);
        }
        dress.availableTextures = cloths;
        dress.randomizeOnStart = true;
        people.push_back(&dress);
    }
    RunFrame();

    std::set<const Engine::Texture*> worn;
    for (const PasserByTextureRandomizer* dress : people)
    {
        // Stops the test here because the comparison below would also hold for two nulls, if no
        // cloth had been drawn or applied.
        ASSERT_NE(dress->currentTexture, nullptr);
        for (const auto& renderer : dress->skinnedMeshRenderers)
        {
            EXPECT_NE(renderer->OwnMaterial(), shared);
            EXPECT_EQ(renderer->OwnMaterial()->GetMainTexture(), dress->currentTexture);
        }
        // The field holds one material though there are two parts; it ends on that of the last
        // renderer in the list, the head.
        EXPECT_EQ(dress->custumizableMaterial, dress->skinnedMeshRenderers.back()->OwnMaterial());
        worn.insert(dress->currentTexture.get());
    }
    // Twelve fair, independent draws from two cloths would all agree about once in 2048 runs.
    EXPECT_EQ(worn.size(), 2u) << "both cloths drawn among twelve pedestrians";
    EXPECT_EQ(shared->GetMainTexture(), nullptr) << "the shared material is left alone";

    // Applying again puts the current cloth back, after something else changed it.
    PasserByTextureRandomizer& first = *people.front();
    first.skinnedMeshRenderers.front()->OwnMaterial()->SetMainTexture(nullptr);
    first.ApplyTexture();
    EXPECT_EQ(first.skinnedMeshRenderers.front()->OwnMaterial()->GetMainTexture(), first.currentTexture);
}
