/*
 * Checks how a material finds its property values, keeps them apart from those of its copies, and
 * survives saving and loading. The fixture registers the engine's types before a test body runs.
 * Tests then build materials in code and compare what the getters return. The saving tests take
 * one of two routes: a JSON file in the data folder read through Assets, or a template that
 * SceneFile writes and reads back.
 */
#include "engine/render/Material.h"

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

class MaterialTest : public EngineTest
{
protected:
    MaterialTest() { RegisterEngineTypes(); }
};

TEST_F(MaterialTest, APropertyComesFromTheMaterialElseTheGlobalElseTheShader)
{
    Material character("Character");
    EXPECT_EQ(character.GetColor("Color_Skin"), Color::White);

    // The material already exists when the global changes, so the lookup happens at each get and
    // not once at construction.
    Shader::SetGlobalColor("Color_Skin", Palette::Coral);
    EXPECT_EQ(character.GetColor("Color_Skin"), Palette::Coral);

    // The global still holds Coral here, so reading Ink shows that the material's own value wins
    // over it.
    character.SetColor("Color_Skin", Palette::Ink);
    EXPECT_EQ(character.GetColor("Color_Skin"), Palette::Ink);
    // This test sets no such value on the new material or globally, so 18 is the shader's own
    // default.
    EXPECT_EQ(Material("Road").GetFloat("_planeScale"), 18);
}

TEST_F(MaterialTest, AMaterialHasThePropertiesOfItsShaderAndThoseItSets)
{
    Material road("Road");
    EXPECT_TRUE(road.HasProperty("_Lines"));
    EXPECT_TRUE(road.HasProperty("_planeScale"));
    EXPECT_FALSE(road.HasProperty("_Color_Top"));
    // Setting a property that the shader lacks is allowed, and from then on the material has it.
    road.SetColor("_Color_Top", Color::Red);
    EXPECT_TRUE(road.HasProperty("_Color_Top"));
    // HasProperty also counts what the shader declares, while SetsProperty asks only about values
    // set on this material.
    EXPECT_FALSE(road.SetsProperty("_Lines"));
    // An unknown shader name falls back to Standard.
    EXPECT_EQ(Material("NoSuchShader").GetShader().Name(), "Standard");
}

TEST_F(MaterialTest, ACopyIsANewMaterialWithTheSameValues)
{
    auto lines = Texture::Create(2, 2);
    Material original("Road");
    original.SetFloat("_planeScale", 24);
    original.SetTexture("_Lines", lines);

    auto copy = std::make_shared<Material>(original);
    // Changed after copying: the original must still say 24 below, which it would not if the two
    // shared their values. The texture, in contrast, is the same object in both.
    copy->SetFloat("_planeScale", 12);
    EXPECT_EQ(copy->GetTexture("_Lines"), lines);
    EXPECT_EQ(copy->ShaderName(), "Road");
    EXPECT_EQ(original.GetFloat("_planeScale"), 24);
    EXPECT_NE(copy->Id(), original.Id());
    EXPECT_TRUE(copy->AssetPath().empty());
}

TEST_F(MaterialTest, MaterialsLoadFromTheDataFolderWithTheirTextures)
{
    auto lines = Texture::Create(2, 2);
    const auto png = lines->EncodeToPNG();
    WriteData("textures/Lines.png", std::string(png.begin(), png.end()));
    Material written("Road");
    written.name = "Road";
    written.SetColor("_Color", Palette::Road);
    // The texture has to come from Assets, after its PNG is written: that gives it the asset path
    // by which the loaded material finds it again.
    written.SetTexture("_Lines", Assets::Load<Texture>("textures/Lines"));
    WriteData("materials/Road.json", ToJson(written.Save()));

    const auto loaded = Assets::Load<Material>("materials/Road");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ShaderName(), "Road");
    EXPECT_EQ(loaded->GetMainColor(), Palette::Road);
    ASSERT_NE(loaded->GetTexture("_Lines"), nullptr);
    EXPECT_EQ(loaded->GetTexture("_Lines")->AssetPath(), "textures/Lines");

    // A plain number stands where the float values belong, so the text is valid JSON but not a
    // valid material. The error must name the file.
    WriteData("materials/Broken.json", R"({"type": "Material", "fields": {"floats": 3}})");
    Assets::Load<Material>("materials/Broken");
    EXPECT_TRUE(Logged(LogLevel::Error, "materials/Broken.json"));
}

TEST_F(MaterialTest, ARendererTakesAMaterialOfItsOwnOnceAndOnlyOnce)
{
    auto shared = std::make_shared<Material>("Standard");
    MeshRenderer& first = MakeObject().AddComponent<MeshRenderer>();
    MeshRenderer& second = MakeObject().AddComponent<MeshRenderer>();
    first.sharedMaterials = {shared};
    second.sharedMaterials = {shared};

    // The first call makes the renderer's own copy and later calls return that copy. Painting it
    // red therefore leaves the shared material white for the second renderer.
    const auto own = first.OwnMaterial();
    own->SetMainColor(Color::Red);
    EXPECT_EQ(first.OwnMaterial(), own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(shared->GetMainColor(), Color::White);
    EXPECT_EQ(second.SharedMaterial(), shared);

    // A material given afterwards is shared again until the renderer asks for its own.
    first.SetSharedMaterial(shared);
    EXPECT_NE(first.OwnMaterial(), shared);
}

TEST_F(MaterialTest, AMaterialMadeInCodeIsSavedInPlace)
{
    SceneObject& original = MakeObject("Sign");
    MeshRenderer& renderer = original.AddComponent<MeshRenderer>();
    auto painted = std::make_shared<Material>("Unlit");
    painted->SetMainColor(Palette::Sun);
    renderer.sharedMaterials = {painted};
    renderer.shadowCastingMode = ShadowCastingMode::Off;

    const auto saved = SceneFile::Save(*Template::CopyOf(original, "templates/Sign"));
    const auto loaded = SceneFile::LoadTemplate(saved, "templates/Sign");
    ASSERT_NE(loaded, nullptr);
    const auto* copied = loaded->Root()->GetComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    // Asserted, not expected, because front() on an empty vector is undefined.
    ASSERT_EQ(copied->sharedMaterials.size(), 1u);
    EXPECT_EQ(copied->sharedMaterials.front()->ShaderName(), "Unlit");
    EXPECT_EQ(copied->sharedMaterials.front()->GetMainColor(), Palette::Sun);
    EXPECT_EQ(copied->shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_TRUE(Errors().empty());
}
